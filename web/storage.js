// The settings the core writes (the mode and the level), kept in the browser's local storage.
// What a stored text means is the core's to say: they are handed back as they were stored.

const PREFIX = "horlo.";

export function read(key) {
    try {
        return localStorage.getItem(PREFIX + key);
    } catch {
        return null;
    }
}

export function write(key, value) {
    try {
        localStorage.setItem(PREFIX + key, String(value));
    } catch {
        // storage refused (private browsing, full): the setting lasts this visit only
    }
}

// Whether a key of the storage event is one of the settings.
export function isSetting(storageKey) {
    return typeof storageKey === "string" && storageKey.startsWith(PREFIX);
}
