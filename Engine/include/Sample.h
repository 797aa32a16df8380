#pragma once

#include <cstdint>
#include <string>

struct ALLEGRO_SAMPLE;

// A sound loaded whole into memory, played once per request on a reserved voice.
// Every construction reserves as many voices as there are live samples.
class Sample {
public:
    explicit Sample(std::string name);
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;
    ~Sample();

    void play_sample();
    // The gain is ignored: plays exactly as play_sample() does.
    void play_sample(int gain);
    void play_sample(int gain, int speed);

private:
    void play(float gain, float speed);

    ALLEGRO_SAMPLE* sample{nullptr}; // the loaded sound; owned; null when loading failed
    static std::int32_t channel;     // the number of live samples
};
