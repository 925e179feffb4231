// Loads the core, a standalone WebAssembly module (horlo.wasm), with the functions the page gives
// it, and hands back its exports with helpers to read its memory. The module has no JavaScript
// glue: the few system calls a C++ runtime may ask for are answered here.

const WASI = "wasi_snapshot_preview1";
const SUCCESS = 0;
const ENOSYS = 52; // "function not supported", for every system call not answered below

// The system calls the runtime may make, answered without a file system or a process: output
// goes to the console, the clock and random numbers come from the browser.
function systemCalls(memory) {
    const view = () => new DataView(memory().buffer);
    return {
        proc_exit(code) {
            throw new Error(`horlo.wasm exited with code ${code}`);
        },
        fd_write(fd, iovs, count, written) {
            const bytes = [];
            for (let i = 0; i < count; i++) {
                const base = view().getUint32(iovs + i * 8, true);
                const length = view().getUint32(iovs + i * 8 + 4, true);
                bytes.push(...new Uint8Array(memory().buffer, base, length));
            }
            const text = new TextDecoder().decode(new Uint8Array(bytes)).replace(/\n$/, "");
            (fd === 2 ? console.error : console.log)(text);
            view().setUint32(written, bytes.length, true);
            return SUCCESS;
        },
        clock_time_get(id, precision, time) {
            // Clock 0 is the real-time clock; the others count from an arbitrary start. In
            // nanoseconds, multiplied as integers: a double holds no exact 19-digit count.
            const ns =
                id === 0
                    ? BigInt(Date.now()) * 1000000n
                    : BigInt(Math.round(performance.now() * 1000)) * 1000n;
            view().setBigUint64(time, ns, true);
            return SUCCESS;
        },
        random_get(buffer, length) {
            // getRandomValues fills at most 65536 bytes a call.
            for (let at = 0; at < length; at += 65536) {
                const end = Math.min(length, at + 65536);
                crypto.getRandomValues(new Uint8Array(memory().buffer, buffer + at, end - at));
            }
            return SUCCESS;
        },
        environ_sizes_get(count, size) {
            view().setUint32(count, 0, true);
            view().setUint32(size, 0, true);
            return SUCCESS;
        },
        environ_get() {
            return SUCCESS;
        },
        args_sizes_get(count, size) {
            view().setUint32(count, 0, true);
            view().setUint32(size, 0, true);
            return SUCCESS;
        },
        args_get() {
            return SUCCESS;
        },
    };
}

async function compile(source) {
    if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) {
        return WebAssembly.compile(source);
    }
    const response = source instanceof Response ? source : await fetch(source);
    if (!response.ok) {
        throw new Error(`cannot load ${response.url || source}: HTTP ${response.status}`);
    }
    // Compiling while the bytes arrive needs the right MIME type.
    if (response.headers.get("Content-Type") === "application/wasm") {
        return WebAssembly.compileStreaming(response);
    }
    return WebAssembly.compile(await response.arrayBuffer());
}

// source: a URL (string or URL), a fetch Response, or the module's bytes.
// imports: { moduleName: { functionName: function } }, e.g. { env: { playClip(id) {} } }; given
// system calls (under "wasi_snapshot_preview1") replace the loader's own.
// Rejects, naming them, when the module needs functions that were not given.
export async function loadCore(source, imports = {}) {
    const module = await compile(source);
    let instance = null;
    const memory = () => instance.exports.memory;
    const wasi = { ...systemCalls(memory), ...imports[WASI] };
    const all = { ...imports, [WASI]: wasi };

    const missing = [];
    for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
        if (from === WASI && kind === "function" && !(name in wasi)) {
            wasi[name] = () => ENOSYS;
        } else if (all[from]?.[name] === undefined) {
            missing.push(`${from}.${name}`);
        }
    }
    if (missing.length > 0) {
        throw new Error(`horlo.wasm needs imports that were not given: ${missing.join(", ")}`);
    }

    instance = await WebAssembly.instantiate(module, all);
    // A module without a main function runs its static constructors here.
    instance.exports._initialize?.();

    const decoders = new Map();
    return {
        exports: instance.exports,
        memory: instance.exports.memory,
        // The bytes at address..address+length, copied out (memory may grow and move).
        readBytes(address, length) {
            return new Uint8Array(memory().buffer, address, length).slice();
        },
        // The NUL-terminated text at address, decoded: "utf-8" (the web build's texts) or any
        // label TextDecoder knows, such as "shift_jis".
        readString(address, encoding = "utf-8") {
            const bytes = new Uint8Array(memory().buffer, address);
            const end = bytes.indexOf(0);
            if (!decoders.has(encoding)) decoders.set(encoding, new TextDecoder(encoding));
            return decoders.get(encoding).decode(bytes.subarray(0, end < 0 ? bytes.length : end));
        },
    };
}
