// Command lines for the argument parsers, cut out of a fuzz input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The input split at its zero bytes into at most max_arguments arguments,
// each in storage of its own so that a parser reading past one is caught.
class ArgumentList {
public:
    static constexpr int max_arguments = 48;

    ArgumentList(const std::uint8_t* data, std::size_t size)
    {
        std::size_t start = 0;
        while (start <= size && count_ < max_arguments) {
            const void* zero = std::memchr(data + start, 0, size - start);
            std::size_t end = zero ? static_cast<const std::uint8_t*>(zero) - data : size;
            char* argument = new char[end - start + 1];
            std::memcpy(argument, data + start, end - start);
            argument[end - start] = '\0';
            arguments_[count_++] = argument;
            if (zero == nullptr)
                break;
            start = end + 1;
        }
    }

    ~ArgumentList()
    {
        for (int i = 0; i < count_; ++i)
            delete[] arguments_[i];
    }

    ArgumentList(const ArgumentList&) = delete;
    ArgumentList& operator=(const ArgumentList&) = delete;

    int count() const { return count_; }
    char* const* arguments() const { return arguments_; }

    // Whether text is one of the arguments themselves (not a copy).
    bool holds(const char* text) const
    {
        for (int i = 0; i < count_; ++i)
            if (arguments_[i] == text)
                return true;
        return false;
    }

private:
    char* arguments_[max_arguments] = {};
    int count_ = 0;
};
