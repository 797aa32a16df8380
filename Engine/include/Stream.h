#pragma once

#include <string>

struct ALLEGRO_AUDIO_STREAM;

// A sound streamed from its file while it plays, through Allegro's default mixer.
class Stream {
public:
    explicit Stream(std::string name);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();

    // Needs the default mixer, which the first Sample made after installing audio creates.
    void play_stream();

private:
    ALLEGRO_AUDIO_STREAM* stream{nullptr}; // the opened stream; owned; null when opening failed
};
