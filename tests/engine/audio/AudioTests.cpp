/*
 * Plays groups of sounds into a mixer that records them, and judges the samples by their peak and
 * length. Time is moved by hand in two ways: Record lets the playing voices go on, and Update
 * counts down the delay of sounds that have yet to start.
 */
#include "engine/audio/Audio.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/audio/Mixer.h"
#include "support/LogCapture.h"

namespace Halvex {
namespace {

constexpr float Silence = 1e-4f;

float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Up to the last sample that can be heard.
float SecondsOf(const std::vector<float>& samples) {
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < Silence) --end;
    return static_cast<float>(end) / Mixer::SampleRate;
}

class AudioTest : public testing::Test {
protected:
    std::vector<float> Record(float seconds) { return _mixer.Record(seconds); }

    /// Voices fade rather than cut.
    void LetRingOut() { Record(0.1f); }

    LogCapture Logged;

private:
    // The order of these members matters. The reference must be taken while the pointer still
    // holds the mixer, since Sound then takes the pointer over.
    std::unique_ptr<Mixer> _opened = Mixer::OpenLoopback();
    Mixer& _mixer = *_opened;

protected:
    Audio Sound{std::move(_opened)};
};

TEST_F(AudioTest, EveryGroupHasASoundOfItsOwnThatIsSoftAndEnds) {
    std::set<std::pair<float, float>> heard;
    for (const std::string& group : Sound.Groups()) {
        SCOPED_TRACE(group);
        const bool isBuildUp = group.find("Build") != group.npos;
        Sound.Play(group);
        const std::vector<float> samples = Record(isBuildUp ? 5 : 1.5f);
        EXPECT_GT(PeakOf(samples), 0.05f);
        EXPECT_LT(PeakOf(samples), 0.6f);
        // The recording above must have reached the end of the sound, so nothing may be left.
        EXPECT_LT(PeakOf(Record(0.05f)), Silence);
        // Peak and length together serve as a fingerprint; the insertion fails if an earlier group
        // had the same pair.
        EXPECT_TRUE(heard.emplace(PeakOf(samples), SecondsOf(samples)).second);
    }
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

TEST_F(AudioTest, APileOfSoundsDoesNotClip) {
    // At a peak of only 0.05 each, twenty equal sounds in step would add up to 1.
    for (int i = 0; i < 20; ++i) Sound.Play("PinataExplode");
    EXPECT_LT(PeakOf(Record(1)), 0.95f);

    for (const std::string& group : Sound.Groups()) Sound.Play(group);
    EXPECT_LT(PeakOf(Record(1)), 0.95f);
}

TEST_F(AudioTest, PitchAndDelayShapeWhatIsHeard) {
    Sound.Play("GenericOK");
    const float length = SecondsOf(Record(1));

    Sound.Play("GenericOK", 2, 0.3f);
    // After 0.2 of the 0.3 seconds nothing may be heard; the second update passes the delay.
    // Double pitch then halves the length.
    Sound.Update(0.2f);
    EXPECT_LT(PeakOf(Record(0.2f)), Silence);
    Sound.Update(0.2f);
    EXPECT_NEAR(SecondsOf(Record(1)), length / 2, 0.01f);
}

TEST_F(AudioTest, StoppingEndsOneGroupAndMutingEndsAll) {
    Sound.Play("LevelComplete");
    // Still waiting when its group is stopped, so it must be dropped too and not start at the
    // update.
    Sound.Play("LevelComplete", 1, 0.1f);
    Sound.Play("GenericOK");
    Sound.Stop("LevelComplete");
    Sound.Update(0.2f);
    EXPECT_NEAR(SecondsOf(Record(1)), 0.3f, 0.05f);

    Sound.Play("LevelComplete");
    Sound.SetListenerVolume(0);
    LetRingOut();
    EXPECT_LT(PeakOf(Record(0.5f)), Silence);
}

}  // namespace
}  // namespace Halvex
