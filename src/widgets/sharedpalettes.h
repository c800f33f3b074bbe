// One palette object for each distinct palette a style is asked to draw with.
//
// Qt's styles key the pictures they keep in QPixmapCache by
// QPalette::cacheKey(), which is new for every palette copy that was changed,
// whatever its colours. A widget whose style sheet sets colours (the form's
// combo boxes) gets such a fresh copy for every paint, so Fusion drew and
// stored its drop-down arrow again at each paint, under a key never asked for
// again: about a kilobyte a paint, kept until the cache's limit (64 MiB, set by
// the window for the page pictures) was reached. Handing the style the one
// kept palette equal to the fresh copy keeps the key, so each arrow is drawn
// once and found after.
#pragma once

#include <QPalette>

#include <vector>

class SharedPalettes
{
public:
    // At most this many distinct palettes are kept (the panel draws with a
    // handful); past that a palette is handed back as it came.
    static constexpr int kMaxPalettes = 64;

    // The kept palette equal to `palette` (same brushes in every group and
    // role); `palette` itself, kept from now on, when none is equal yet.
    const QPalette &shared(const QPalette &palette);

    // Distinct palettes kept so far.
    int size() const { return int(m_palettes.size()); }

private:
    std::vector<QPalette> m_palettes;
};
