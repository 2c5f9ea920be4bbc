// The committed tune: what its header says, and how libxmp plays it.

#include <gtest/gtest.h>
#include <xmp.h>

#include <bitset>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "support/music/MusicTestSupport.h"

namespace {

// The committed tune as libxmp loads it.
class LoadedTune {
public:
    LoadedTune() : bytes_(musictest::tuneFile()), xmp_(xmp_create_context()) {
        loaded_ = xmp_load_module_from_memory(xmp_, bytes_.data(), static_cast<long>(bytes_.size())) == 0;
        if (loaded_) xmp_get_module_info(xmp_, &info_);
    }
    ~LoadedTune() {
        if (loaded_) xmp_release_module(xmp_);
        xmp_free_context(xmp_);
    }
    LoadedTune(const LoadedTune&) = delete;
    LoadedTune& operator=(const LoadedTune&) = delete;

    bool loaded() const { return loaded_; }
    const xmp_module& module() const { return *info_.mod; }
    std::size_t size() const { return bytes_.size(); }
    // The header's flags, which libxmp does not report: bit 0 set selects the linear frequency table.
    unsigned headerFlags() const {
        return std::to_integer<unsigned>(bytes_.at(74)) | std::to_integer<unsigned>(bytes_.at(75)) << 8;
    }

private:
    std::vector<std::byte> bytes_;
    xmp_context xmp_;
    xmp_module_info info_{};
    bool loaded_ = false;
};

TEST(TuneFile, HeaderHoldsTheTunesFacts) {
    const LoadedTune tune;
    ASSERT_TRUE(tune.loaded());
    const xmp_module& module = tune.module();
    EXPECT_TRUE(std::string(module.type).ends_with(" XM 1.04")) << module.type;
    EXPECT_EQ(module.len, 1);
    EXPECT_EQ(module.rst, 0);
    EXPECT_EQ(module.chn, 4);
    // libxmp keeps a blank pattern of its own after the file's patterns.
    const int patterns = module.pat - 1;
    EXPECT_EQ(patterns, 2);
    EXPECT_EQ(module.ins, 1);
    EXPECT_EQ(tune.headerFlags() & 1u, 0u) << "bit 0 clear: the Amiga frequency table";
    EXPECT_EQ(module.spd, 6);
    EXPECT_EQ(module.bpm, 125);
    EXPECT_NEAR(static_cast<double>(tune.size()), 1900.0, 100.0);

    // Both patterns have 64 rows; the one the order list plays uses vibrato and a pattern loop.
    for (int pattern = 0; pattern < patterns; ++pattern) EXPECT_EQ(module.xxp[pattern]->rows, 64) << pattern;
    const xmp_pattern& played = *module.xxp[module.xxo[0]];
    std::set<unsigned> effects;
    for (int channel = 0; channel < module.chn; ++channel) {
        const xmp_track& track = *module.xxt[played.index[channel]];
        for (int row = 0; row < track.rows; ++row) {
            const xmp_event& event = track.event[row];
            effects.insert(event.fxt == 0x0E ? 0xE00u | (event.fxp & 0xF0u) : event.fxt);
        }
    }
    EXPECT_TRUE(effects.count(0x04)) << "vibrato";
    EXPECT_TRUE(effects.count(0xE60)) << "pattern loop";

    // One instrument with one sample: 8-bit, looping forward, short.
    EXPECT_EQ(module.xxi[0].nsm, 1) << "samples of the instrument";
    ASSERT_EQ(module.smp, 1);
    const xmp_sample& sample = module.xxs[0];
    EXPECT_TRUE(sample.flg & XMP_SAMPLE_LOOP) << "a loop";
    EXPECT_FALSE(sample.flg & XMP_SAMPLE_LOOP_BIDIR) << "forward";
    EXPECT_FALSE(sample.flg & XMP_SAMPLE_16BIT) << "8-bit";
    EXPECT_LT(sample.lps, sample.lpe);
    EXPECT_LE(sample.lpe, sample.len);
    EXPECT_LT(sample.len, 1024);
}

// What libxmp reports while it plays, pass by pass.
struct Pass {
    int firstRow = -1;
    std::bitset<64> rows;
    std::set<int> channelsWithNotes;
};

std::vector<Pass> playPasses(int passes) {
    const std::vector<std::byte> bytes = musictest::tuneFile();
    xmp_context xmp = xmp_create_context();
    EXPECT_EQ(xmp_load_module_from_memory(xmp, bytes.data(), static_cast<long>(bytes.size())), 0);
    EXPECT_EQ(xmp_start_player(xmp, 48000, 0), 0);
    std::vector<Pass> seen;
    xmp_frame_info info{};
    // A pass lasts 576 ticks; the cap only stops a broken tune from looping for ever.
    for (int tick = 0; tick < 576 * (passes + 1) && xmp_play_frame(xmp) == 0; ++tick) {
        xmp_get_frame_info(xmp, &info);
        if (info.loop_count >= passes) break;
        if (info.loop_count == static_cast<int>(seen.size())) seen.emplace_back().firstRow = info.row;
        Pass& pass = seen.back();
        pass.rows.set(static_cast<std::size_t>(info.row));
        for (int c = 0; c < 4; ++c)
            if (info.channel_info[c].event.note != 0) pass.channelsWithNotes.insert(c);
    }
    xmp_end_player(xmp);
    xmp_release_module(xmp);
    xmp_free_context(xmp);
    return seen;
}

TEST(TuneFile, EveryPassPlaysTheWholePatternFromRowZeroWithNotesOnSeveralChannels) {
    const std::vector<Pass> passes = playPasses(2);
    ASSERT_EQ(passes.size(), 2u);
    for (const Pass& pass : passes) {
        EXPECT_EQ(pass.firstRow, 0);
        EXPECT_TRUE(pass.rows.all()) << pass.rows;
        EXPECT_GE(pass.channelsWithNotes.size(), 2u);
    }
}

}  // namespace
