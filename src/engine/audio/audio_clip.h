#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A sound: "sfx/pick_up" is `assets/sounds/sfx/pick_up.ogg`.
class AudioClip {
public:
    struct Samples {
        std::vector<int16_t> mono;
        int rate;
    };

    static std::unique_ptr<AudioClip> Load(const std::string& path);

    /// In seconds, at a pitch of 1.
    float Length() const { return length; }
    Samples Decode() const;

private:
    std::string encoded;
    float length = 0;
};
