/*
 * Loads Ogg Vorbis sounds and decodes them to 16-bit mono. Load keeps the encoded bytes and
 * measures their length, then hands the clip to Audio, whose speakers, if there are any, fetch the
 * samples through Decode.
 */
#include "engine/audio/audio_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/audio.h"
#include "engine/platform/files.h"

namespace {

// The decoder reads straight from `encoded`, which must outlive it. It is null if the data cannot
// be opened.
auto OpenDecoder(const std::string& encoded) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(encoded.data());
    return std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>(
        stb_vorbis_open_memory(bytes, static_cast<int>(encoded.size()), nullptr, nullptr),
        &stb_vorbis_close);
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::string file = "sounds/" + path + ".ogg";
    auto clip = std::make_unique<AudioClip>();
    clip->encoded = Files::ReadAsset(file);
    if (const auto decoder = OpenDecoder(clip->encoded))
        clip->length = stb_vorbis_stream_length_in_seconds(decoder.get());
    // Length is still 0 if no decoder opened, so that failure ends here too, before Prepare can
    // call Decode, which expects a decoder.
    if (clip->length <= 0) throw LoadError(file + ": is not a whole Ogg Vorbis file");
    Audio::Get().Prepare(*clip);
    return clip;
}

AudioClip::Samples AudioClip::Decode() const {
    const auto decoder = OpenDecoder(encoded);
    std::vector<int16_t> mono(stb_vorbis_stream_length_in_samples(decoder.get()));
    // Shrinks to the number of samples that were really decoded.
    mono.resize(stb_vorbis_get_samples_short_interleaved(decoder.get(), 1, mono.data(),
                                                         static_cast<int>(mono.size())));
    return {std::move(mono), static_cast<int>(stb_vorbis_get_info(decoder.get()).sample_rate)};
}
