// The tables under tests/shared, which the native unit tests, the Windows program's tests under
// Wine and the web tests all run: one table, each build.
#pragma once

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <iconv.h>
#endif

// Where the tables are, as the test program sees the source tree.
#ifndef HORLO_SOURCE_DIR
#error "HORLO_SOURCE_DIR names the source tree"
#endif

struct StoredSettingCase {
    std::string text; // UTF-8
    int value;        // what it means, read with the fallback STORED_SETTING_FALLBACK
    int line;
};
inline constexpr int STORED_SETTING_FALLBACK = 9;

// The whole file's text; empty when it cannot be read.
inline std::string ReadTableFile(const char* name) {
    std::string path = std::string(HORLO_SOURCE_DIR) + "/tests/shared/" + name;
    std::string text;
    if (FILE* file = fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        fclose(file);
    }
    return text;
}

// A quoted text at `at` (\t, \" and \\ escaped); at moves past the closing quote. False when the
// line holds none.
inline bool ReadQuoted(const std::string& line, size_t& at, std::string& out) {
    if (at >= line.size() || line[at] != '"')
        return false;
    out.clear();
    for (++at; at < line.size(); ++at) {
        char c = line[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c == '\\' && at + 1 < line.size()) {
            c = line[++at];
            if (c == 't')
                c = '\t';
        }
        out += c;
    }
    return false;
}

// stored_settings.txt: the stored texts of an integer setting and what each means.
inline std::vector<StoredSettingCase> ReadStoredSettingCases() {
    std::vector<StoredSettingCase> cases;
    const std::string text = ReadTableFile("stored_settings.txt");
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        size_t at = 0;
        StoredSettingCase c;
        if (line.empty() || line[0] == '#' || !ReadQuoted(line, at, c.text))
            continue;
        c.value = atoi(line.c_str() + at);
        c.line = number;
        cases.push_back(c);
    }
    return cases;
}

// A header's ids by name (res/resource.h's unless another is named), an id that names another
// resolved.
inline std::vector<std::pair<std::string, int>>
ReadResourceIds(const char* header = "res/resource.h") {
    std::vector<std::pair<std::string, int>> ids;
    std::string path = std::string(HORLO_SOURCE_DIR) + "/" + header;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return ids;
    char line[256];
    while (fgets(line, sizeof line, file)) {
        char name[128], value[128];
        if (sscanf(line, "#define %127s %127s", name, value) != 2)
            continue;
        if (value[0] >= '0' && value[0] <= '9') {
            ids.emplace_back(name, atoi(value));
            continue;
        }
        for (const auto& known : ids)
            if (known.first == value)
                ids.emplace_back(name, known.second);
    }
    fclose(file);
    return ids;
}

// A UTF-8 text as the program's texts are compiled here: Shift-JIS (code page 932), except in
// the web build, whose texts stay UTF-8.
inline std::string InProgramCharset(const std::string& utf8) {
    std::string out;
#if defined(_WIN32)
    int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring text(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &text[0], wide);
    int bytes = WideCharToMultiByte(932, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    out.assign(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(932, 0, text.c_str(), -1, &out[0], bytes, nullptr, nullptr);
    out.resize(out.empty() ? 0 : out.size() - 1);
#else
    iconv_t convert = iconv_open("CP932", "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1))
        return utf8;
    std::string in = utf8;
    out.assign(in.size() * 2 + 1, '\0');
    char* from = &in[0];
    char* to = &out[0];
    size_t left = in.size(), room = out.size();
    iconv(convert, &from, &left, &to, &room);
    iconv_close(convert);
    out.resize(out.size() - room);
#endif
    return out;
}

// One step of a sequence: what is handed to the core, and the effects it must ask for.
struct SequenceStep {
    std::vector<std::string> words; // the step's action and its arguments
    std::string rest;               // the line after the action's first argument
    std::vector<std::string> effects;
    int line;
};

struct Sequence {
    std::string title;
    std::vector<SequenceStep> steps;
};

// {NAME} and {NAME+N} in text replaced by the id's number.
inline std::string ExpandIds(const std::string& text,
                             const std::vector<std::pair<std::string, int>>& ids) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t open = text.find('{', at), close = std::string::npos;
        if (open != std::string::npos)
            close = text.find('}', open);
        if (close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        std::string token = text.substr(open + 1, close - open - 1);
        int plus = 0;
        size_t sign = token.find('+');
        if (sign != std::string::npos) {
            plus = atoi(token.c_str() + sign + 1);
            token.resize(sign);
        }
        bool found = false;
        for (const auto& id : ids)
            if (id.first == token) {
                out += std::to_string(id.second + plus);
                found = true;
                break;
            }
        if (!found)
            out += "{unknown " + token + "}";
        at = close + 1;
    }
    return out;
}

// sequences.txt (or another table of sequences, such as lesson_sequences.txt): every sequence,
// ids and clips named in steps and effects given their numbers.
inline std::vector<Sequence> ReadSequences(const char* name = "sequences.txt") {
    auto ids = ReadResourceIds();
    for (const auto& clip : ReadResourceIds("res/voice/lesson/clips.h"))
        ids.push_back(clip);
    std::vector<Sequence> sequences;
    const std::string text = ReadTableFile(name);
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("== ", 0) == 0) {
            sequences.push_back(Sequence{line.substr(3), {}});
        } else if (line.rfind("> ", 0) == 0) {
            if (!sequences.empty() && !sequences.back().steps.empty())
                sequences.back().steps.back().effects.push_back(
                    InProgramCharset(ExpandIds(line.substr(2), ids)));
        } else if (!sequences.empty()) {
            SequenceStep step;
            step.line = number;
            size_t at = 0;
            while (at < line.size()) {
                size_t space = line.find(' ', at);
                if (space == std::string::npos)
                    space = line.size();
                if (step.words.size() == 2 && step.rest.empty())
                    step.rest = line.substr(at);
                std::string word = line.substr(at, space - at);
                for (const auto& id : ids)
                    if (id.first == word)
                        word = std::to_string(id.second);
                step.words.push_back(word);
                at = space + 1;
            }
            sequences.back().steps.push_back(step);
        }
    }
    return sequences;
}
