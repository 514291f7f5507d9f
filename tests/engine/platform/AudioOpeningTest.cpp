// The sound device opening on its own thread: what is asked meanwhile is
// played in order once it opens, or dropped with a log line when none does.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "support/EngineFixture.h"
#include "support/RecordedAudio.h"

using namespace engine;

namespace {

// A device that plays (the recording backend itself counts as silent).
class OpenDevice : public RecordingAudioBackend {
public:
    bool isSilent() const override { return false; }
};

// An opening that ends only when the test lets it.
class HeldOpening {
public:
    AudioDeviceOpener::OpenFunction function(AudioBackend* result, const char* error = "")
    {
        return [this, result, error](std::string& why) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [&] { return m_released; });
            why = error;
            return result;
        };
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
};

class AudioOpeningTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        audio.installBackend(nullptr);
        audio.end();
        audio.setForceSilent(false);
    }
    void TearDown() override
    {
        audio.end();
        audio.setDeviceOpenFunction(nullptr);
        audio.setForceSilent(true);
        testsupport::recordedAudio();
        EngineFixture::TearDown();
    }
    // Frames until the device is taken into use.
    void untilOpened()
    {
        int i = 0;
        do {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (++i < 2000 && audio.isOpeningDevice());
        ASSERT_FALSE(audio.isOpeningDevice());
    }
    AudioEngine& audio = *AudioEngine::getInstance();
};

TEST_F(AudioOpeningTest, RequestsBeforeTheDeviceOpensPlayOnItInOrder)
{
    HeldOpening opening;
    auto* device = new OpenDevice();
    audio.setDeviceOpenFunction(opening.function(device));
    audio.playBackgroundMusic("/snd/title.mp3", true);
    const unsigned int kept = audio.playEffect("/snd/a.wav");
    const unsigned int stopped = audio.playEffect("/snd/b.wav", true);
    audio.stopEffect(stopped);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_GT(kept, 0u);
    EXPECT_NE(kept, stopped);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The opening starts once the frame is drawn, and the frames go on
    // without waiting for it.
    EXPECT_FALSE(audio.isOpeningDevice());
    frames(1);
    EXPECT_TRUE(audio.isOpeningDevice());
    frames(3);
    EXPECT_TRUE(audio.isOpeningDevice());
    opening.release();
    untilOpened();

    const auto& r = device->requests();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].op, "playMusic");
    EXPECT_EQ(r[0].path, "/snd/title.mp3");
    EXPECT_TRUE(r[0].loop);
    EXPECT_EQ(r[1].op, "playEffect");
    EXPECT_EQ(r[1].id, kept);
    EXPECT_EQ(r[2].id, stopped);
    EXPECT_EQ(r[3].op, "stopEffect");
    EXPECT_EQ(r[3].id, stopped);
    EXPECT_EQ(r[4].op, "pauseMusic");
    EXPECT_EQ(r[5].op, "resumeMusic");
    EXPECT_FALSE(audio.isSilent());
    // Once open, requests go straight to the device.
    audio.playEffect("/snd/c.wav");
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[6].path, "/snd/c.wav");
}

TEST_F(AudioOpeningTest, NoDeviceDropsWhatWasAskedWithALogLine)
{
    HeldOpening opening;
    audio.setDeviceOpenFunction(opening.function(nullptr, "no audio device (none here)"));
    audio.playBackgroundMusic("/snd/title.mp3", true);
    EXPECT_GT(audio.playEffect("/snd/a.wav"), 0u);
    opening.release();
    untilOpened();
    EXPECT_TRUE(audio.isSilent());
    // Silent, the music is still known as playing, as without the wait.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[0], "audio: no audio device (none here); sound is off");
    EXPECT_EQ(logLines[1], "audio: no sound device: 2 sound requests made while it was being opened are dropped");
}

TEST_F(AudioOpeningTest, AskingWhetherSoundPlaysWaitsForTheOpening)
{
    struct Case {
        AudioBackend* device;
        bool silent;
    };
    for (const Case& c : {Case{new OpenDevice(), false}, Case{nullptr, true}}) {
        audio.setDeviceOpenFunction([device = c.device](std::string&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return device;
        });
        audio.openDevice();
        ASSERT_TRUE(audio.isOpeningDevice());
        EXPECT_EQ(audio.isSilent(), c.silent);
        EXPECT_FALSE(audio.isOpeningDevice());
        audio.end();
    }
    // Asked before any frame opened the device, the answer waits for it.
    audio.setDeviceOpenFunction([](std::string&) -> AudioBackend* { return new OpenDevice(); });
    audio.playEffect("/snd/a.wav");
    EXPECT_FALSE(audio.isOpeningDevice());
    EXPECT_FALSE(audio.isSilent());
    audio.end();
    // Forced silent, nothing is opened.
    audio.setForceSilent(true);
    audio.openDevice();
    audio.playEffect("/snd/a.wav");
    EXPECT_FALSE(audio.isOpeningDevice());
    EXPECT_TRUE(audio.isSilent());
}

}  // namespace

// The title asks without waiting: unsettled while the device is asked for
// and opening, settled (open or not) once a frame has taken it into use.
TEST_F(AudioOpeningTest, TheDevicesFateIsKnownWithoutWaitingOnceAFrameTookIt)
{
    for (AudioBackend* device : {static_cast<AudioBackend*>(new OpenDevice()), static_cast<AudioBackend*>(nullptr)}) {
        HeldOpening opening;
        audio.setDeviceOpenFunction(opening.function(device));
        EXPECT_FALSE(audio.isDeviceSettled());
        audio.openDevice();
        frames(1);
        EXPECT_FALSE(audio.isDeviceSettled());
        opening.release();
        untilOpened();
        EXPECT_TRUE(audio.isDeviceSettled());
        EXPECT_EQ(audio.isDeviceOpen(), device != nullptr);
        audio.end();
    }
    audio.setForceSilent(true);
    EXPECT_TRUE(audio.isDeviceSettled());
    EXPECT_FALSE(audio.isDeviceOpen());
}
