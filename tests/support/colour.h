// A colour as three plain numbers that tests compare and print.
#pragma once

#include <ostream>

struct Colour {
    int red;
    int green;
    int blue;
    bool operator==(const Colour&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}
