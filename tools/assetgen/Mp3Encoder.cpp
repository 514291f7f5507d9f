/*
 * Encodes float samples as a mono MP3 held in memory: they are clamped, scaled to 16 bits and
 * given to LAME in one call, and the flush then appends what the encoder still holds. A null error
 * pointer just drops the reason for a failure.
 */
#include "tools/assetgen/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>

namespace assetgen {

bool encodeMp3(const Sound& sound, int kbps, std::vector<unsigned char>& out, std::string* error)
{
    lame_t lame = lame_init();
    if (!lame) {
        if (error) *error = "lame did not start";
        return false;
    }
    lame_set_in_samplerate(lame, sound.rate());
    lame_set_out_samplerate(lame, sound.rate());
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        if (error) *error = "lame rejected the settings";
        return false;
    }
    const std::vector<float>& in = sound.samples();
    std::vector<short> pcm(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::max(-1.0f, std::min(1.0f, in[i])) * 32767.0f));
    // LAME's worst case is 1.25 bytes a sample plus 7200, and a second 7200 leaves room for the
    // flush: 44100 samples reserve 55125 + 14400 = 69525 bytes, cut to n + m at the end.
    out.assign(pcm.size() * 5 / 4 + 7200 * 2, 0);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                               static_cast<int>(out.size()));
    if (n < 0) {
        lame_close(lame);
        if (error) *error = "lame failed to encode";
        return false;
    }
    int m = lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
    lame_close(lame);
    if (m < 0) {
        if (error) *error = "lame failed to flush";
        return false;
    }
    out.resize(static_cast<size_t>(n + m));
    return true;
}

}  // namespace assetgen
