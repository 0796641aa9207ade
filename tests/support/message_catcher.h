// Catches the lines the library and the programs print in this process, from
// its making to take() or its end, so a test can compare them.
#pragma once

#include <string>

#include "base/message.h"

class MessageCatcher {
public:
    MessageCatcher() { begin_message_capture(&capture_); }
    ~MessageCatcher() { end_message_capture(&capture_); }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    // Stops catching and gives every line caught.
    std::string take()
    {
        end_message_capture(&capture_);
        return capture_.text;
    }

private:
    MessageCapture capture_;
};
