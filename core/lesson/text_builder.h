// A text built part by part in a buffer, cut short rather than overflowing: the learning path's
// texts need no more than words and numbers, and the web module stays small without printf.
#pragma once

#include <stddef.h>
#include <string.h>

class TextBuilder {
  public:
    TextBuilder(char* text, size_t size) : text_(text), size_(size) {
        if (size_ > 0)
            text_[0] = '\0';
    }

    // Appends part if it fits whole; after a part that did not, nothing more is appended.
    void Put(const char* part) {
        const size_t length = strlen(part);
        if (!fits_ || used_ + length >= size_) {
            fits_ = false;
            return;
        }
        memcpy(text_ + used_, part, length + 1);
        used_ += length;
    }

    // A number of zero or more in decimal, with leading zeros up to minDigits digits.
    void PutNumber(int value, int minDigits = 1) {
        char digits[12];
        int count = 0;
        unsigned n = value < 0 ? 0u : static_cast<unsigned>(value);
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0 && count < 11);
        while (count < minDigits && count < 11)
            digits[count++] = '0';
        char part[12];
        for (int k = 0; k < count; k++)
            part[k] = digits[count - 1 - k];
        part[count] = '\0';
        Put(part);
    }

    bool Fits() const { return fits_; }
    size_t Length() const { return used_; }

  private:
    char* text_;
    size_t size_;
    size_t used_ = 0;
    bool fits_ = true;
};
