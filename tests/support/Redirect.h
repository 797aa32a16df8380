#pragma once

#include <ostream>
#include <streambuf>

// Points a stream at another buffer while it lives, then puts the stream's own back.
class Redirect {
public:
    Redirect(std::ostream& stream, std::streambuf* buffer)
        : target(stream), saved(stream.rdbuf(buffer)) {}
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    ~Redirect() { target.rdbuf(saved); }

private:
    std::ostream& target;  // the redirected stream
    std::streambuf* saved; // the stream's own buffer, restored at the end
};
