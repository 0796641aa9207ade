// Names of parameterised cases. Every case struct has a PrintTo that prints
// its label; CaseName makes a test name of that label, so a failure line and
// the test list name the same case.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Letters and digits stay; every run of other characters becomes one '_'.
inline std::string test_name_of(const std::string& label)
{
    std::string name;
    for (char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return test_name_of(testing::PrintToString(info.param));
    }
};
