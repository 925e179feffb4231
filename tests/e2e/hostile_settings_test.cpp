// Hundreds of starts with settings files made of random keys, values and bytes: every start
// must come up, close with 0, write its six keys as decimal text and leave the rest of the file
// as it found it.
#include <doctest/doctest.h>

#include <algorithm>
#include <map>
#include <string>

#include "res/resource.h"
#include "tests/e2e/harness.h"

namespace {

// A small generator of its own, so a failing file can be made again from its seed.
struct Lcg {
    // The whole generator state, which is also its seed, so the same seed always rebuilds the same
    // file.
    unsigned state;
    unsigned Next() {
        // Wrapping unsigned arithmetic steps the state, and the low 8 bits are dropped, so with a
        // 32-bit unsigned every result lies in 0 to 2^24 - 1.
        state = state * 1103515245u + 12345u;
        return state >> 8;
    }
    // Gives 0 to limit - 1. Every caller here passes a positive constant, so the modulo never
    // divides by zero.
    unsigned Below(unsigned limit) { return Next() % limit; }
};

// Real keys are mixed with case variants, an unknown key and a key with a space in it.
// RandomSettingsFile picks among them with Below(15), which must match these 15 entries.
const char* const KEYS[] = {"Fontname", "Fontweight", "Fontcolor", "Fontitalic", "Fontchar",
                            "WinPosL",  "WinPosR",    "WinPosT",   "WinPosB",    "Mode",
                            "Level",    "ExeDir",     "fontname",  "Unknown",    "Win PosL"};
// These five names are picked with Below(5) and include a case variant of the program's own
// section.
const char* const SECTIONS[] = {"Horlo", "Setting", "Nurari", "horlo", "Other"};
// The keys the program writes at close. ReadAllSections leaves them and ExeDir out, because their
// values are expected to change.
const char* const SIX_KEYS[] = {"Mode", "Level", "WinPosL", "WinPosR", "WinPosT", "WinPosB"};

std::string RandomBytes(Lcg& random, size_t length) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) {
        // 1 + Below(255) yields 1..255, so no byte cuts the text short when it is passed on
        // through c_str().
        char byte = static_cast<char>(1 + random.Below(255)); // anything but NUL
        // Line breaks become 'x' so that random bytes never start a line of their own.
        bytes += byte == '\n' || byte == '\r' ? 'x' : byte;
    }
    return bytes;
}

std::string RandomValue(Lcg& random) {
    switch (random.Below(9)) {
        // Next() lies in [0, 2^24); subtracting 2^23 gives -8388608 to 8388607, so negative
        // numbers are covered too.
        case 0: return std::to_string(static_cast<int>(random.Next()) - (1 << 23));
        case 1: return "99999999999999999999";
        // This is one less than the smallest 32-bit int.
        case 2: return "-2147483649";
        case 3: return "";
        case 4: return RandomBytes(random, random.Below(40));
        case 5: return std::string(10000, 'A' + random.Below(26)); // a line of 10,000 bytes
        case 6: return "\x82\xA0\x82"; // ends inside a double-byte character
        case 7: return "  12abc";
        default: return std::to_string(random.Below(2000));
    }
}

std::string RandomSettingsFile(Lcg& random) {
    std::string file;
    // A file has 1 to 30 lines.
    int lines = 1 + random.Below(30);
    for (int i = 0; i < lines; ++i) {
        switch (random.Below(10)) {
            case 0: file += std::string("[") + SECTIONS[random.Below(5)] + "]"; break;
            case 1: file += RandomBytes(random, random.Below(60)); break;
            case 2: file += "; " + RandomBytes(random, 10); break;
            default: file += std::string(KEYS[random.Below(15)]) + "=" + RandomValue(random); break;
        }
        // Below(4) is nonzero three times in four, so most lines end in CRLF and the rest in a
        // bare LF.
        file += random.Below(4) ? "\r\n" : "\n";
    }
    return file;
}

// Every section's keys and values as the platform's reader sees them.
std::map<std::string, std::string> ReadAllSections() {
    std::map<std::string, std::string> sections;
    // Being static keeps these two 64 KB buffers off the stack.
    static char names[65536], section[65536];
    DWORD length = GetPrivateProfileSectionNamesA(names, sizeof names, "nur.ini");
    // The reader returns NUL-separated names ending in an empty one. The loop stops at that empty
    // name or at the returned length, whichever comes first.
    for (const char* name = names; name < names + length && *name; name += strlen(name) + 1) {
        DWORD size = GetPrivateProfileSectionA(name, section, sizeof section, "nur.ini");
        std::string entries;
        for (const char* entry = section; entry < section + size && *entry;
             entry += strlen(entry) + 1) {
            std::string line = entry;
            std::string key = line.substr(0, line.find('='));
            // The match is case-insensitive, like the reader, so "horlo" and "mode" count as the
            // program's own too.
            bool ours = lstrcmpiA(name, "Horlo") == 0 &&
                        (lstrcmpiA(key.c_str(), "ExeDir") == 0 ||
                         std::find_if(std::begin(SIX_KEYS), std::end(SIX_KEYS), [&](const char* k) {
                             return lstrcmpiA(k, key.c_str()) == 0;
                         }) != std::end(SIX_KEYS));
            if (!ours)
                entries += line + "\n";
        }
        sections[name] += entries;
    }
    return sections;
}

bool IsDecimal(const std::string& text) {
    // A single leading '-' is allowed. "-" fails because nothing follows it, "-12" passes, and "
    // 12abc" and "" fail.
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > start && text.find_first_not_of("0123456789", start) == std::string::npos;
}

} // namespace

TEST_CASE("random settings files never keep the program from starting and closing cleanly") {
    const unsigned FIRST_SEED = 20261212;
    const int STARTS = 300;
    for (int i = 0; i < STARTS; ++i) {
        unsigned seed = FIRST_SEED + i;
        CAPTURE(seed); // the file can be made again from it
        Lcg random = {seed};
        std::string file = RandomSettingsFile(random);
        WriteSettingsFile(file.c_str());
        // Taken after the file is written and before the program sees it, so it records exactly
        // what the program found.
        std::map<std::string, std::string> before = ReadAllSections();

        OpenMainWindow(file.c_str());
        // Read while the window is open, so its left and bottom can be compared with the saved
        // WinPosL and WinPosB.
        RECT frame = WindowRect(app.mainWindow);
        REQUIRE(IsWindowVisible(app.mainWindow));
        REQUIRE(frame.right > frame.left);
        REQUIRE(frame.bottom > frame.top);
        REQUIRE(app.labelFont != NULL);
        // Whatever the file holds, the clock starts at twelve.
        REQUIRE(ReadoutText() == "12:00");
        REQUIRE(CloseMainWindow() == 0);

        for (const char* key : SIX_KEYS) {
            CAPTURE(key);
            REQUIRE(IsDecimal(ReadSetting("Horlo", key)));
        }
        REQUIRE(ReadSetting("Horlo", "Mode") == std::to_string(app.talkingMode));
        REQUIRE(ReadSetting("Horlo", "Level") == std::to_string(app.easyLevel));
        REQUIRE(ReadSetting("Horlo", "WinPosL") == std::to_string(frame.left));
        REQUIRE(ReadSetting("Horlo", "WinPosB") == std::to_string(frame.bottom));
        std::map<std::string, std::string> after = ReadAllSections();
        // Only sections present before are compared. after[] yields an empty string for a section
        // that vanished, which fails if it had other entries.
        for (const auto& section : before) {
            CAPTURE(section.first);
            REQUIRE(after[section.first] == section.second);
        }
    }
}

TEST_CASE("horlo.exe itself starts and exits with 0 on random settings files") {
    // Six seeds run the real executable in its own process. CHECK instead of REQUIRE lets every
    // seed run even when one fails.
    for (unsigned seed = 7000; seed < 7006; ++seed) {
        CAPTURE(seed);
        Lcg random = {seed};
        std::string file = RandomSettingsFile(random);
        WriteSettingsFile(file.c_str());
        CHECK(RunProgramAndClose() == 0);
        for (const char* key : SIX_KEYS) {
            CAPTURE(key);
            CHECK(IsDecimal(ReadSetting("Horlo", key)));
        }
    }
}
