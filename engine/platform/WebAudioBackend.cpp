/*
 * Plays music and effects in the browser: the C++ class checks files and turns effect ids into
 * voice keys, and the JavaScript functions do the playing. They share one state object,
 * Module.webAudio, which holds the context, the decoded buffers by path, the voices by key and a
 * gain node each for music and effects. webaudio_open must have set it up first; without it the
 * other functions do nothing. Decoding is asynchronous, so a voice is registered at once and
 * sounds when its buffer is ready.
 */
#include "engine/platform/WebAudioBackend.h"

#include <emscripten.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SystemAudio.h"

// The browser's side. Voice 0 is the music; an effect's voice is its id + 1.
// A voice remembers where it was paused, since a Web Audio source node
// cannot be paused, only stopped and started again at an offset.
// clang-format off
EM_JS(int, webaudio_open, (), {
    var Context = (typeof AudioContext !== 'undefined') ? AudioContext
                : (typeof webkitAudioContext !== 'undefined') ? webkitAudioContext : null;
    if (!Context) return 0;
    var ctx = new Context();
    var audio = { ctx: ctx, buffers: {}, voices: {}, music: ctx.createGain(), effects: ctx.createGain() };
    audio.music.connect(ctx.destination);
    audio.effects.connect(ctx.destination);
    audio.buffer = function(path) {
        // The promise itself is cached, so requests made during decoding share one decode. A
        // failed one stays cached as null and is not tried again until the path is unloaded.
        if (!audio.buffers[path]) {
            audio.buffers[path] = new Promise(function(resolve, reject) {
                // An exception thrown here, such as by a missing file, rejects the promise and
                // ends in the catch below.
                var bytes = FS.readFile(path);
                // Decoding takes over the buffer it is given, and the view may cover only part of
                // a larger one, so exactly the file's bytes are copied out.
                ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength), resolve, reject);
            }).catch(function(e) {
                console.error('[audio] cannot decode ' + path + ': ' + e);
                return null;
            });
        }
        return audio.buffers[path];
    };
    audio.start = function(voice) {
        audio.buffer(voice.path).then(function(buffer) {
            // While the buffer was decoding, the voice may have been stopped, replaced or paused.
            // The source test covers a pause and resume in that time: two starts are then pending,
            // and only the first may create a source.
            if (!buffer || audio.voices[voice.key] !== voice || voice.paused || voice.source) return;
            var source = ctx.createBufferSource();
            source.buffer = buffer;
            source.loop = voice.loop;
            source.connect(voice.key === 0 ? audio.music : audio.effects);
            source.onended = function() {
                // A source also ends when stopped. By then halt has cleared voice.source, or a
                // newer source has taken its place, so only a natural end gets past this test and
                // removes the voice.
                if (voice.source !== source) return;
                voice.source = null;
                if (!voice.paused && audio.voices[voice.key] === voice) delete audio.voices[voice.key];
            };
            voice.duration = buffer.duration;
            // Backdated by the offset, so that current time minus startedAt is the position in the
            // sound. Resuming at time 10 from offset 3 gives 7; a pause at time 12 then finds 5.
            voice.startedAt = ctx.currentTime - voice.offset;
            voice.source = source;
            source.start(0, voice.offset % buffer.duration);
        });
    };
    audio.halt = function(voice) {
        if (!voice.source) return;
        var source = voice.source;
        // Cleared before the stop, so that onended takes this for a halt and keeps the voice for a
        // later resume.
        voice.source = null;
        try { source.stop(); } catch (e) {}
    };
    // Browsers keep a context suspended until the page gets a gesture.
    var wake = function() { if (ctx.state !== 'running') ctx.resume(); };
    ['pointerdown', 'touchend', 'keydown'].forEach(function(name) { window.addEventListener(name, wake, true); });
    Module.webAudio = audio;
    return 1;
});

// A new voice replaces the one under the same key. The old one's pending start sees that it is no
// longer registered and gives up.
EM_JS(void, webaudio_play, (int key, const char* path, int loop), {
    var audio = Module.webAudio;
    if (!audio) return;
    var old = audio.voices[key];
    if (old) audio.halt(old);
    var voice = { key: key, path: UTF8ToString(path), loop: !!loop, offset: 0, paused: false, source: null };
    audio.voices[key] = voice;
    audio.start(voice);
});

EM_JS(void, webaudio_stop, (int key), {
    var audio = Module.webAudio;
    if (!audio) return;
    var voice = audio.voices[key];
    if (!voice) return;
    delete audio.voices[key];
    audio.halt(voice);
});

// Without a source the sound is still decoding: the flag alone keeps it from starting, and the
// offset stays as it was.
EM_JS(void, webaudio_pause, (int key), {
    var audio = Module.webAudio;
    if (!audio) return;
    var voice = audio.voices[key];
    if (!voice || voice.paused) return;
    voice.paused = true;
    if (voice.source) {
        var played = audio.ctx.currentTime - voice.startedAt;
        // A loop wraps around: 5 seconds into a 4 second sound is offset 1. A sound played once is
        // held at its end instead.
        voice.offset = voice.loop ? played % voice.duration : Math.min(played, voice.duration);
        audio.halt(voice);
    }
});

EM_JS(void, webaudio_resume, (int key), {
    var audio = Module.webAudio;
    if (!audio) return;
    var voice = audio.voices[key];
    if (!voice || !voice.paused) return;
    voice.paused = false;
    audio.start(voice);
});

// A paused voice stays paused and starts from the top when resumed.
EM_JS(void, webaudio_rewind, (int key), {
    var audio = Module.webAudio;
    if (!audio) return;
    var voice = audio.voices[key];
    if (!voice) return;
    audio.halt(voice);
    voice.offset = 0;
    if (!voice.paused) audio.start(voice);
});

// Voices are removed when they end or are stopped, so one that exists and is not paused counts as
// playing, even while it still decodes.
EM_JS(int, webaudio_is_playing, (int key), {
    if (!Module.webAudio) return 0;
    var voice = Module.webAudio.voices[key];
    return voice && !voice.paused ? 1 : 0;
});

// Takes 1 to pause, 0 to resume and any other value to stop. Resuming also wakes effects that were
// paused one by one.
EM_JS(void, webaudio_each_effect, (int pause), {
    var audio = Module.webAudio;
    if (!audio) return;
    Object.keys(audio.voices).forEach(function(k) {
        // Object keys are strings, hence the conversion. The list is taken before the walk, so
        // stopping voices during it is no problem.
        var key = Number(k);
        if (key === 0) return;
        if (pause === 1) _webaudio_pause_key(key);
        else if (pause === 0) _webaudio_resume_key(key);
        else _webaudio_stop_key(key);
    });
});

EM_JS(void, webaudio_preload, (const char* path), { if (Module.webAudio) Module.webAudio.buffer(UTF8ToString(path)); });

// Drops only the cache entry: a source already playing holds its own reference to the buffer, and
// the next play decodes the file again.
EM_JS(void, webaudio_unload, (const char* path), { if (Module.webAudio) delete Module.webAudio.buffers[UTF8ToString(path)]; });

// Sources play through these gain nodes, so a change reaches the voices sounding now as well as
// later ones.
EM_JS(void, webaudio_volume, (int music, float volume), {
    var audio = Module.webAudio;
    if (!audio) return;
    (music ? audio.music : audio.effects).gain.value = volume;
});

EM_JS(void, webaudio_close, (), {
    var audio = Module.webAudio;
    if (!audio) return;
    if (!audio) return;
    Object.keys(audio.voices).forEach(function(k) { audio.halt(audio.voices[k]); });
    audio.voices = {};
    audio.ctx.close();
    Module.webAudio = null;
});
// clang-format on

// For webaudio_each_effect, which walks the voices on the browser's side.
extern "C" {
// EM_JS code calls C functions by their exported name with a leading underscore; KEEPALIVE stops
// the linker from dropping them, as no C++ code calls them.
EMSCRIPTEN_KEEPALIVE void webaudio_pause_key(int key) { webaudio_pause(key); }
EMSCRIPTEN_KEEPALIVE void webaudio_resume_key(int key) { webaudio_resume(key); }
EMSCRIPTEN_KEEPALIVE void webaudio_stop_key(int key) { webaudio_stop(key); }
}

namespace engine {

namespace {

constexpr int kMusicVoice = 0;
// Shifted by one to keep voice 0 for the music: effect 0 gets voice 1, effect 7 voice 8.
int effectVoice(unsigned int id) { return static_cast<int>(id) + 1; }

}  // namespace

WebAudioBackend* WebAudioBackend::tryOpen()
{
    if (!webaudio_open()) {
        log("audio", "the browser has no Web Audio; sound is off");
        return nullptr;
    }
    return new WebAudioBackend();
}

void WebAudioBackend::playMusic(const std::string& path, bool loop)
{
    // An unreadable file returns before the current voice is touched, so music already playing
    // goes on.
    if (!FileUtils::getInstance()->isReadableFile(path)) {
        log("audio", "cannot play music %s: not a readable file", path.c_str());
        return;
    }
    m_musicPath = path;
    webaudio_play(kMusicVoice, path.c_str(), loop ? 1 : 0);
}

void WebAudioBackend::stopMusic(bool releaseData)
{
    webaudio_stop(kMusicVoice);
    // Without releaseData the decoded music stays cached, and playing it again needs no new
    // decode.
    if (releaseData && !m_musicPath.empty()) webaudio_unload(m_musicPath.c_str());
}

void WebAudioBackend::pauseMusic() { webaudio_pause(kMusicVoice); }
void WebAudioBackend::resumeMusic() { webaudio_resume(kMusicVoice); }
void WebAudioBackend::rewindMusic() { webaudio_rewind(kMusicVoice); }
bool WebAudioBackend::isMusicPlaying() const { return webaudio_is_playing(kMusicVoice) != 0; }
void WebAudioBackend::setMusicVolume(float volume) { webaudio_volume(1, volume); }

// True means that the file is readable and the voice registered; a decoding failure comes later
// and shows only in the browser's console.
bool WebAudioBackend::playEffect(unsigned int id, const std::string& path, bool loop)
{
    if (!FileUtils::getInstance()->isReadableFile(path)) {
        log("audio", "cannot play effect %s: not a readable file", path.c_str());
        return false;
    }
    webaudio_play(effectVoice(id), path.c_str(), loop ? 1 : 0);
    return true;
}

void WebAudioBackend::pauseEffect(unsigned int id) { webaudio_pause(effectVoice(id)); }
void WebAudioBackend::resumeEffect(unsigned int id) { webaudio_resume(effectVoice(id)); }
void WebAudioBackend::stopEffect(unsigned int id) { webaudio_stop(effectVoice(id)); }
void WebAudioBackend::pauseAllEffects() { webaudio_each_effect(1); }
void WebAudioBackend::resumeAllEffects() { webaudio_each_effect(0); }
void WebAudioBackend::stopAllEffects() { webaudio_each_effect(2); }
// Starts the decode without a voice, so a later playEffect finds the buffer ready or on its way.
void WebAudioBackend::preloadEffect(const std::string& path) { webaudio_preload(path.c_str()); }
void WebAudioBackend::unloadEffect(const std::string& path) { webaudio_unload(path.c_str()); }
void WebAudioBackend::setEffectsVolume(float volume) { webaudio_volume(0, volume); }
void WebAudioBackend::end() { webaudio_close(); }

AudioBackend* openSystemAudioBackend(std::string&)
{
    // The browser's own refusal is logged where it happens.
    return WebAudioBackend::tryOpen();
}
bool systemAudioOpensOnThread() { return false; }

}  // namespace engine
