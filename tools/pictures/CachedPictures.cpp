/*
 * Draws numbered series of pictures and saves them as PNG files in one folder per kind. WriteKind
 * holds the loop, the canvas and the file names, while WriteCachedPictures supplies a callback
 * that turns an index into a subject. A failed save throws and ends the run, leaving the files
 * written before it in place.
 */
#include "CachedPictures.h"

#include "AnimalLook.h"
#include "Animals.h"
#include "Badges.h"
#include "Islands.h"
#include "ThemeLook.h"

#include <functional>
#include <string>

namespace pictures {

namespace {

void WriteKind(const std::filesystem::path& root, const CachedKind& kind,
               const std::function<void(Canvas&, int)>& draw) {
    const std::filesystem::path folder = root / kind.Folder;
    // Creates missing parent folders too and accepts a folder that already exists.
    std::filesystem::create_directories(folder);
    for (int index = 0; index < kind.Count; ++index) {
        // A new canvas for each picture, so it starts transparent and nothing of the previous one
        // shows through.
        Canvas canvas(kind.Width, kind.Height);
        draw(canvas, index);
        canvas.SavePng(folder / (std::to_string(index) + ".png"));
    }
}

} // namespace

void WriteCachedPictures(const std::filesystem::path& root) {
    WriteKind(root, ThemePictures,
              [](Canvas& canvas, int index) { DrawIslandBadge(canvas, canvas.Area(), LookOfTheme(index)); });
    WriteKind(root, ThemeForenoticePictures, [](Canvas& canvas, int index) {
        DrawIslandPreview(canvas, canvas.Area(), LookOfTheme(index));
    });
    WriteKind(root, CharacterPictures,
              [](Canvas& canvas, int index) { DrawCharacter(canvas, canvas.Area(), LookOfType(index)); });
    WriteKind(root, VendingPictures, [](Canvas& canvas, int index) {
        // Undoes the numbering of the kind: index 7 is island 7 / 3 = 2 at level 7 % 3 + 1 = 2.
        DrawVendingMachine(canvas, canvas.Area(), LookOfTheme(index / 3), index % 3 + 1);
    });
    WriteKind(root, AbilityPictures,
              [](Canvas& canvas, int index) { DrawAbility(canvas, canvas.Area(), index + 1); });
    WriteKind(root, SharePictures, [](Canvas& canvas, int index) {
        if (index == 0) {
            // The code must be square, so it takes the full height and is centred: on 512 x 256 it
            // covers x from 128 to 384, and both sides stay transparent.
            const float side = static_cast<float>(canvas.Height());
            const float left = (static_cast<float>(canvas.Width()) - side) / 2.0f;
            DrawShareCode(canvas, {left, 0.0f, left + side, side});
        } else {
            DrawLogo(canvas, canvas.Area(), index == 2);
        }
    });
    WriteKind(root, PosterPictures,
              [](Canvas& canvas, int index) { DrawPoster(canvas, canvas.Area(), index); });
    // The same posters at half the width and height, drawn again rather than scaled down.
    WriteKind(root, PosterViewPictures,
              [](Canvas& canvas, int index) { DrawPoster(canvas, canvas.Area(), index); });
}

} // namespace pictures
