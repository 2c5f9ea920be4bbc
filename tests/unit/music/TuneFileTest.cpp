// The committed tune: what its header says, and how libxmp plays it.

#include <gtest/gtest.h>
#include <xmp.h>

#include <bitset>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/music/MusicTestSupport.h"

namespace {

class TuneBytes {
public:
    explicit TuneBytes(std::vector<std::byte> bytes) : bytes_(std::move(bytes)) {}

    std::size_t size() const { return bytes_.size(); }
    unsigned u8(std::size_t at) const { return std::to_integer<unsigned>(bytes_.at(at)); }
    unsigned u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    unsigned u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
    std::string text(std::size_t at, std::size_t length) const {
        std::string s;
        for (std::size_t i = 0; i < length; ++i) s += static_cast<char>(u8(at + i));
        return s;
    }

private:
    std::vector<std::byte> bytes_;
};

// Offsets of the XM header fields.
constexpr std::size_t Version = 58, HeaderSize = 60, SongLength = 64, Restart = 66, Channels = 68,
                      Patterns = 70, Instruments = 72, Flags = 74, Speed = 76, Bpm = 78, Orders = 80;

struct Cell {
    unsigned note = 0, effect = 0, param = 0;
};

// Unpacks one pattern's cells, row by row; returns the offset after the pattern.
std::size_t readPattern(const TuneBytes& tune, std::size_t at, unsigned channels, unsigned& rows,
                        std::vector<Cell>& cells) {
    rows = tune.u16(at + 5);
    const std::size_t end = at + tune.u32(at) + tune.u16(at + 7);
    for (std::size_t p = at + tune.u32(at); p < end;) {
        unsigned mask = tune.u8(p);
        if (mask & 0x80) ++p;
        else mask = 0x1F;  // a plain cell: all five fields follow
        unsigned fields[5] = {};
        for (int f = 0; f < 5; ++f)
            if (mask & (1u << f)) fields[f] = tune.u8(p++);
        cells.push_back({fields[0], fields[3], fields[4]});
    }
    EXPECT_EQ(cells.size(), std::size_t{rows} * channels);
    return end;
}

TEST(TuneFile, HeaderHoldsTheTunesFacts) {
    const TuneBytes tune(musictest::tuneFile());
    EXPECT_EQ(tune.text(0, 17), "Extended Module: ");
    EXPECT_EQ(tune.u8(37), 0x1Au);
    EXPECT_EQ(tune.u16(Version), 0x0104u);
    EXPECT_EQ(tune.u16(SongLength), 1u);
    EXPECT_EQ(tune.u16(Restart), 0u);
    EXPECT_EQ(tune.u16(Channels), 4u);
    EXPECT_EQ(tune.u16(Patterns), 2u);
    EXPECT_EQ(tune.u16(Instruments), 1u);
    EXPECT_EQ(tune.u16(Flags) & 1u, 0u) << "bit 0 clear: the Amiga frequency table";
    EXPECT_EQ(tune.u16(Speed), 6u);
    EXPECT_EQ(tune.u16(Bpm), 125u);
    EXPECT_NEAR(static_cast<double>(tune.size()), 1900.0, 100.0);

    // Both patterns have 64 rows; the one the order list plays uses vibrato and a pattern loop.
    std::size_t at = 60 + tune.u32(HeaderSize);
    std::vector<Cell> played;
    for (unsigned pattern = 0; pattern < 2; ++pattern) {
        unsigned rows = 0;
        std::vector<Cell> cells;
        at = readPattern(tune, at, 4, rows, cells);
        EXPECT_EQ(rows, 64u) << "pattern " << pattern;
        if (pattern == tune.u8(Orders)) played = cells;
    }
    std::set<unsigned> effects;
    for (const Cell& cell : played) effects.insert(cell.effect == 0xE ? 0xE00 | (cell.param & 0xF0) : cell.effect);
    EXPECT_TRUE(effects.count(0x4)) << "vibrato";
    EXPECT_TRUE(effects.count(0xE60)) << "pattern loop";

    // One instrument with one sample: 8-bit, looping forward, short.
    EXPECT_EQ(tune.u16(at + 27), 1u) << "samples of the instrument";
    const std::size_t sample = at + tune.u32(at);
    const unsigned length = tune.u32(sample), loopStart = tune.u32(sample + 4), loopLength = tune.u32(sample + 8);
    const unsigned type = tune.u8(sample + 14);
    EXPECT_EQ(type & 0x03u, 1u) << "forward loop";
    EXPECT_EQ(type & 0x10u, 0u) << "8-bit";
    EXPECT_GT(loopLength, 0u);
    EXPECT_LE(loopStart + loopLength, length);
    EXPECT_LT(length, 1024u);
    EXPECT_EQ(sample + tune.u32(at + 29) + length, tune.size()) << "the sample data ends the file";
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
