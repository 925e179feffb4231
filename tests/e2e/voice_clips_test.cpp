// The voice clips as horlo.exe carries them: every id present in Japanese, in the one format the
// program plays, audible, unclipped and of a sensible length.
#include <doctest/doctest.h>

#include <windows.h>

#include <string.h>

#include <string>

#include "res/resource.h"

namespace {

const WORD CLIP_LANGUAGE = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT); // 1041

// horlo.exe is built beside this test program.
std::string ProgramPath() {
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    lstrcpyA(strrchr(path, '\\') + 1, "horlo.exe");
    return path;
}

DWORD Little32(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<DWORD>(bytes[3]) << 24;
}

WORD Little16(const unsigned char* bytes) {
    return static_cast<WORD>(bytes[0] | bytes[1] << 8);
}

struct Wave {
    bool riffWave = false;
    bool chunksFit = true; // every chunk lies inside the resource
    WORD format = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    DWORD sampleRate = 0, byteRate = 0;
    const unsigned char* samples = nullptr;
    DWORD sampleCount = 0;
};

// Walks the RIFF chunks; "fmt " and "data" are the ones the player needs, others are skipped.
Wave ReadWave(const unsigned char* bytes, DWORD size) {
    Wave wave;
    if (size < 12 || memcmp(bytes, "RIFF", 4) != 0 || memcmp(bytes + 8, "WAVE", 4) != 0)
        return wave;
    wave.riffWave = true;
    DWORD end = Little32(bytes + 4) + 8;
    if (end > size) {
        wave.chunksFit = false;
        end = size;
    }
    for (DWORD at = 12; at + 8 <= end;) {
        DWORD length = Little32(bytes + at + 4);
        const unsigned char* body = bytes + at + 8;
        if (length > end - at - 8) {
            wave.chunksFit = false;
            break;
        }
        if (memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16) {
            wave.format = Little16(body);
            wave.channels = Little16(body + 2);
            wave.sampleRate = Little32(body + 4);
            wave.byteRate = Little32(body + 8);
            wave.blockAlign = Little16(body + 12);
            wave.bitsPerSample = Little16(body + 14);
        } else if (memcmp(bytes + at, "data", 4) == 0) {
            wave.samples = body;
            wave.sampleCount = length;
        }
        at += 8 + length + (length & 1);
    }
    return wave;
}

// Largest distance from the 8-bit silence value 128.
int PeakDeviation(const Wave& wave) {
    int peak = 0;
    for (DWORD i = 0; i < wave.sampleCount; ++i) {
        int deviation = wave.samples[i] > 128 ? wave.samples[i] - 128 : 128 - wave.samples[i];
        if (deviation > peak)
            peak = deviation;
    }
    return peak;
}

// Longest run of samples stuck at either end of the range.
int LongestRail(const Wave& wave) {
    int longest = 0, run = 0;
    for (DWORD i = 0; i < wave.sampleCount; ++i) {
        run = (wave.samples[i] == 0 || wave.samples[i] == 255) ? run + 1 : 0;
        if (run > longest)
            longest = run;
    }
    return longest;
}

DWORD RateOf(int id) {
    if (id == WAVE_STARTUP)
        return 8000;
    if (id >= WAVE_MINUTE_BASE)
        return 11025;
    return 16000; // the quiz's cues
}

BOOL CALLBACK CountClip(HMODULE, LPCSTR, LPSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

} // namespace

TEST_CASE("horlo.exe carries the 76 clips, each a short mono 8-bit voice at its rate") {
    HMODULE program = LoadLibraryExA(ProgramPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    REQUIRE(program != NULL);

    int ids[76];
    int count = 0;
    for (int id = WAVE_WRONG; id <= WAVE_QUESTION; ++id)
        ids[count++] = id;
    for (int m = 0; m < 60; ++m)
        ids[count++] = WAVE_MINUTE_BASE + m;
    for (int h = 1; h <= 12; ++h)
        ids[count++] = WAVE_HOUR_BASE + h;
    ids[count++] = WAVE_STARTUP;
    REQUIRE(count == 76);

    for (int id : ids) {
        CAPTURE(id);
        HRSRC found = FindResourceExA(program, "WAVE", MAKEINTRESOURCEA(id), CLIP_LANGUAGE);
        REQUIRE(found != NULL);
        DWORD size = SizeofResource(program, found);
        const auto* bytes =
            static_cast<const unsigned char*>(LockResource(LoadResource(program, found)));
        REQUIRE(bytes != NULL);

        Wave wave = ReadWave(bytes, size);
        REQUIRE(wave.riffWave);
        CHECK(wave.chunksFit);
        CHECK(wave.format == 1); // PCM
        CHECK(wave.channels == 1);
        CHECK(wave.bitsPerSample == 8);
        CHECK(wave.sampleRate == RateOf(id));
        CHECK(wave.byteRate == wave.sampleRate);
        CHECK(wave.blockAlign == 1);
        REQUIRE(wave.samples != NULL);

        if (id == WAVE_STARTUP) {
            // A moment of near-silence that opens the sound device at start-up.
            CHECK(wave.sampleCount == 124);
            CHECK(PeakDeviation(wave) <= 4);
            continue;
        }
        double seconds = static_cast<double>(wave.sampleCount) / wave.sampleRate;
        CHECK(seconds >= 0.25);
        CHECK(seconds <= 2.0);
        CHECK(PeakDeviation(wave) >= 64); // speech, not dither noise
        CHECK(LongestRail(wave) < 3);
    }

    // Hour 0 is spoken as twelve, so there is no clip for it, nor one past twelve.
    const int absent[] = {WAVE_HOUR_BASE, WAVE_HOUR_BASE + 13};
    for (int id : absent) {
        CAPTURE(id);
        CHECK(FindResourceExA(program, "WAVE", MAKEINTRESOURCEA(id), CLIP_LANGUAGE) == NULL);
        CHECK(FindResourceA(program, MAKEINTRESOURCEA(id), "WAVE") == NULL);
    }
    int clips = 0;
    EnumResourceNamesA(program, "WAVE", CountClip, reinterpret_cast<LONG_PTR>(&clips));
    CHECK(clips == 76);

    FreeLibrary(program);
}
