#include "Atlas.h"

#include <cstdio>

#include "WavFile.h"

namespace artgen {

std::string atlasMarkdown(const SpriteSet& sprites, const std::vector<Sound>& sounds) {
    std::string out;
    out += "# Sprite and sound atlas\n\n";
    out += "Every file in `assets/sprites/` and `assets/sounds/` is drawn or synthesised by\n";
    out += "`tools/artgen` (`artgen <assets-dir>`); this page is written by the same run, so\n";
    out += "it always matches the files. Do not edit the PNGs, WAVs or this page by hand:\n";
    out += "change the generator and run it again.\n\n";
    out += "Conventions for every sprite:\n\n";
    out += "- PNG, 8-bit RGBA with straight alpha; the resource name is the file name without `.png`.\n";
    out += "- Pivot: the centre of the image.\n";
    out += "- Scale: 128 pixels per world unit unless the group says otherwise, so a\n";
    out += "  128x128 sprite covers one unit. Objects smaller than their sprite's\n";
    out += "  natural size (the 0.5-unit clone block) draw it scaled down.\n";
    out += "- Tintable sprites are white or grey: the game's colour multiplies them.\n\n";
    for (const SpriteGroup& g : sprites.groups()) {
        out += "## " + g.title + "\n\n" + g.usage + "\n\n";
        out += "| name | size | shows |\n|---|---|---|\n";
        for (const Sprite& s : g.sprites) {
            out += "| `" + s.name + "` | " + std::to_string(s.image.width()) + "x" + std::to_string(s.image.height()) +
                   " | " + s.shows + " |\n";
        }
        out += "\n";
    }
    out += "## Sounds\n\n";
    out += "16-bit mono PCM WAV at " + std::to_string(kSampleRate) + " Hz in `assets/sounds/<name>.wav`.\n\n";
    out += "| name | length | plays |\n|---|---|---|\n";
    for (const Sound& s : sounds) {
        char len[32];
        std::snprintf(len, sizeof len, "%.2f s", static_cast<double>(s.samples.size()) / kSampleRate);
        out += "| `" + s.name + "` | " + len + " | " + s.plays + " |\n";
    }
    return out;
}

}  // namespace artgen
