// Debian's Chromium, headless, driven through playwright-core, and reading what the page shows.
import { inflateSync } from "node:zlib";
import { chromium } from "playwright-core";

export const CHROMIUM = process.env.HORLO_CHROMIUM ?? "/usr/bin/chromium";

// Without the networking flags Chromium keeps calling home, which on a closed network means a
// stream of failing requests. Sound may start without a gesture here; the real page starts its
// audio on the first touch or click.
export const CHROMIUM_ARGS = [
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=no-user-gesture-required",
];

// A new headless browser. playwright gives it a fresh, temporary profile (--user-data-dir) that it
// removes again when the browser is closed.
export function launchBrowser() {
    return chromium.launch({ executablePath: CHROMIUM, headless: true, args: CHROMIUM_ARGS });
}

// Decodes an 8-bit RGB or RGBA PNG without interlacing (what Chromium's screenshots are) into
// { width, height, pixel(x, y) -> [r, g, b, a] }.
export function decodePng(png) {
    let at = 8;
    let header = null;
    const data = [];
    while (at < png.length) {
        const length = png.readUInt32BE(at);
        const type = png.toString("latin1", at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            header = {
                width: body.readUInt32BE(0),
                height: body.readUInt32BE(4),
                depth: body[8],
                colour: body[9],
                interlace: body[12],
            };
        } else if (type === "IDAT") {
            data.push(body);
        }
        at += 12 + length;
    }
    const { width, height, depth, colour, interlace } = header;
    if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) {
        throw new Error(`decodePng: unsupported PNG (depth ${depth}, colour ${colour})`);
    }
    const channels = colour === 6 ? 4 : 3;
    const stride = width * channels;
    const raw = inflateSync(Buffer.concat(data));
    const out = Buffer.alloc(stride * height);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; i++) {
            const left = i >= channels ? out[y * stride + i - channels] : 0;
            const up = y > 0 ? out[(y - 1) * stride + i] : 0;
            const corner = y > 0 && i >= channels ? out[(y - 1) * stride + i - channels] : 0;
            let predicted = 0;
            if (filter === 1) predicted = left;
            else if (filter === 2) predicted = up;
            else if (filter === 3) predicted = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - corner;
                const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
            }
            out[y * stride + i] = (line[i] + predicted) & 0xff;
        }
    }
    return {
        width,
        height,
        pixel(x, y) {
            const i = y * stride + x * channels;
            return [out[i], out[i + 1], out[i + 2], channels === 4 ? out[i + 3] : 255];
        },
    };
}

// What the page shows in a rectangle of CSS pixels, as decodePng's image (one pixel a CSS pixel).
export async function screenPixels(page, clip) {
    return decodePng(await page.screenshot({ clip, scale: "css" }));
}
