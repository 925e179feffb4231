// Added to every page the benchmark opens, before the page's own scripts: it notes when the page
// first draws on a canvas that is in the document, and when the frame holding that drawing has
// been painted (the task after the next animation frame). The same watch serves the page and the
// bare circle page alike, so their times are measured the same way. A page may also say itself
// when its dial is on the screen with the mark "horlo-dial-painted"; the benchmark prefers that.
// It also counts the drawing calls, to show that a clock that follows the time keeps drawing.
(() => {
    const watch = { drawn: null, painted: null, draws: 0 };
    Object.defineProperty(window, "__horloPaintWatch", { value: watch });
    const proto = CanvasRenderingContext2D.prototype;
    for (const name of ["fill", "stroke", "fillRect", "strokeRect", "drawImage", "fillText"]) {
        const original = proto[name];
        proto[name] = function (...args) {
            if (this.canvas.isConnected) {
                watch.draws++;
                if (watch.drawn === null) {
                    watch.drawn = performance.now();
                    requestAnimationFrame(() => {
                        const channel = new MessageChannel();
                        channel.port1.onmessage = () => (watch.painted = performance.now());
                        channel.port2.postMessage(0);
                    });
                }
            }
            return original.apply(this, args);
        };
    }
})();
