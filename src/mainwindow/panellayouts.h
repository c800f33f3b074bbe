// The layouts the window switches between as the unit reports its rate and
// mode: the sample-rate band, the Output page and the mic preamp's picture.
// (The pages of a channel pair's strip stack are StripView, strippairtable.h.)
#pragma once

#include <cstdint>

// Band of the sample rate the unit reports: higher rates carry fewer
// channels. The number is the rate's multiple of 44.1/48 kHz.
enum RateBand : uint8_t {
    RATE_BAND_UNKNOWN = 0, // no rate reported yet
    RATE_BAND_1X = 1,      // 44.1/48 kHz: every channel
    RATE_BAND_2X = 2,      // 88.2/96 kHz: four ADAT channels, line outputs 1..16
    RATE_BAND_4X = 4,      // 176.4/192 kHz: two digital channels, line outputs 1..14, no effects
};

// Pages of stackedWidget_Output, one per operating mode. The first two carry
// the 20 line-output routing combos; the mic preamp's routing is fixed.
enum OutputPage : int {
    kAudioInterfaceRoutes = 0,
    kDigitalMixerRoutes = 1,
    kMicPreAmpRoutes = 2,
};
constexpr int kRoutingPages = 2; // pages with routing combos

// Pages of stackedWidget_PreAmp: the analog inputs' pictures at 0..2, the
// digital inputs' at 3..5, one per band (an unknown band as 1x).
constexpr int kPreAmpPagesPerInputs = 3;
constexpr int preAmpPageOf(bool analog, uint8_t band)
{
    const int bandPage = band == RATE_BAND_2X ? 1 : band == RATE_BAND_4X ? 2 : 0;
    return (analog ? 0 : kPreAmpPagesPerInputs) + bandPage;
}
