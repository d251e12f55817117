// Property values: a text or a number, converted on demand.
#include <cstdio>
#include <cstdlib>

#include "platform/wsbase.h"

// A default variant is the number 0 and not a text, so toString gives "0" and isText is false.
WSCvariant::WSCvariant() = default;
WSCvariant::WSCvariant(const char* text) : isText_(true), text_(text ? text : "") {}
WSCvariant::WSCvariant(const std::string& text) : isText_(true), text_(text) {}
WSCvariant::WSCvariant(char v) : number_(v) {}
WSCvariant::WSCvariant(unsigned char v) : number_(v) {}
WSCvariant::WSCvariant(short v) : number_(v) {}
WSCvariant::WSCvariant(unsigned short v) : number_(v) {}
WSCvariant::WSCvariant(int v) : number_(v) {}
WSCvariant::WSCvariant(long v) : number_(v) {}
WSCvariant::WSCvariant(unsigned long v) : number_(static_cast<long>(v)) {}
WSCvariant::WSCvariant(double v) : isReal_(true), number_(static_cast<long>(v)), real_(v) {}

// A number is formatted into the mutable text_ on every call, and the returned pointer points into
// text_, so it lasts until the next toString call or the end of the variant.
const char* WSCvariant::toString() const {
    if (!isText_) {
        char buf[64];
        if (isReal_)
            std::snprintf(buf, sizeof buf, "%g", real_);
        else
            std::snprintf(buf, sizeof buf, "%ld", number_);
        text_ = buf;
    }
    return text_.c_str();
}

// A text is read as atol reads it, so "12abc" gives 12 and a text with no leading digits gives 0.
long WSCvariant::toLong() const { return isText_ ? std::atol(text_.c_str()) : number_; }

double WSCvariant::toDouble() const {
    if (isText_) return std::atof(text_.c_str());
    return isReal_ ? real_ : static_cast<double>(number_);
}
