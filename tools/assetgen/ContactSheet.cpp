/*
 * Draws a package's kept animations and pictures onto one labelled sheet for viewing. It first
 * turns them into a flat list of items with scale and cell size, then places these left to right
 * in rows, and paints only once the layout has given the sheet's height. Items point into the
 * package's frames and pictures, and placements point into the item list, so neither may change
 * between the steps.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/TextRenderer.h"

namespace assetgen {

namespace {

// Height kept free below each cell for its caption; layout and sheet height must both count it.
constexpr int kLabel = 18;

struct Item {
    enum Kind { Title, Frame, Picture } kind;
    std::string text;
    const SpxFrame* frame = nullptr;
    const Canvas* picture = nullptr;
    float scale = 1;
    int w = 0, h = 0;
};

void checker(Canvas& c, int x0, int y0, int w, int h)
{
    // Squares are counted from the cell's own corner, so the pattern looks the same in each cell.
    // Alpha is 1, so straight and premultiplied values agree and can be stored directly.
    for (int y = std::max(0, y0); y < std::min(c.height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(c.width(), x0 + w); ++x) {
            bool dark = (((x - x0) / 8) + ((y - y0) / 8)) % 2 == 0;
            float v = dark ? 0.55f : 0.65f;
            c.at(x, y) = RGBA(v * 0.9f, v, v * 0.9f, 1);
        }
}

}  // namespace

Canvas contactSheet(const Package& package, int width, float zoom, bool firstOnly)
{
    const int kCell = static_cast<int>(120 * zoom);
    auto animations = package.keptAnimations();
    auto pictures = package.keptPictures();
    std::vector<Item> items;
    for (const auto& anim : animations) {
        // One scale per animation so its frames compare.
        int ext = 1;
        for (int f = 0; f < anim->frameCount(); ++f) {
            const SpxFrame& fr = anim->frame(f);
            ext = std::max({ext, fr.picture.width(), fr.picture.height()});
        }
        // With zoom 1, a largest side of 240 gives 120 / 240 = 0.5, while 60 stays at 1: frames
        // shrink to fit but are not enlarged beyond the zoom.
        float scale = std::min(zoom, static_cast<float>(kCell) / ext);
        items.push_back({Item::Title, anim->name()});
        for (int s = 0; s < anim->sequenceCount(); ++s) {
            const std::vector<int>& seq = anim->sequence(s);
            // An empty sequence adds nothing, even with firstOnly.
            for (size_t k = 0; k < (firstOnly ? std::min<size_t>(1, seq.size()) : seq.size()); ++k) {
                Item it{Item::Frame, "s" + std::to_string(s) + " f" + std::to_string(seq[k])};
                it.frame = &anim->frame(seq[k]);
                it.scale = scale;
                it.w = it.h = kCell;
                items.push_back(it);
            }
        }
    }
    for (const auto& p : pictures) {
        float scale = std::min(1.0f, 300.0f / std::max(p.picture.width(), p.picture.height()));
        Item it{Item::Picture, p.path};
        it.picture = &p.picture;
        it.scale = scale;
        // A narrow picture still gets a full cell's width, leaving room for its path; a 600 x 200
        // one at zoom 1 is scaled by 0.5 to 300 x 100.
        it.w = std::max(kCell, static_cast<int>(p.picture.width() * scale));
        it.h = static_cast<int>(p.picture.height() * scale);
        items.push_back(it);
    }
    // Layout: titles start a new row.
    struct Placed {
        const Item* item;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = 4, y = 4, rowH = 0;
    for (const Item& it : items) {
        if (it.kind == Item::Title) {
            // An x beyond the margin means the current row has cells, so it must be closed before
            // the title.
            if (x > 4) {
                y += rowH + kLabel + 6;
                x = 4;
                rowH = 0;
            }
            placed.push_back({&it, x, y});
            y += kLabel + 4;
            continue;
        }
        if (x + it.w > width - 4) {
            // Moves past the tallest cell of the row, its caption and a small gap: 120 + 18 + 6 =
            // 144.
            y += rowH + kLabel + 6;
            x = 4;
            rowH = 0;
        }
        placed.push_back({&it, x, y});
        x += it.w + 4;
        rowH = std::max(rowH, it.h);
    }
    int height = y + rowH + kLabel + 8;
    Canvas sheet(width, height);
    sheet.clear(RGBA::hex(0x202428));
    TextRenderer text(boldFont());
    // The size is state of the shared renderer: each title raises it and then sets 12 for the
    // captions after it. This 13 lasts only when no title comes first.
    text.setSize(13);
    for (const Placed& p : placed) {
        const Item& it = *p.item;
        if (it.kind == Item::Title) {
            text.setSize(15);
            text.draw(sheet, it.text, static_cast<float>(p.x), static_cast<float>(p.y + 14),
                      solid(RGBA::hex(0xFFE080)));
            text.setSize(12);
            continue;
        }
        checker(sheet, p.x, p.y, it.w, it.h);
        if (it.kind == Item::Frame) {
            const SpxFrame& f = *it.frame;
            float cx = p.x + it.w * 0.5f, cy = p.y + it.h * 0.5f;
            // The frame's origin goes to the cell centre.
            float dx = (f.picture.width() * 0.5f - f.originX) * it.scale;
            float dy = (f.picture.height() * 0.5f - f.originY) * it.scale;
            // Drawing into a canvas of the cell's size cuts off whatever an off-centre origin
            // pushes past the border, so it cannot cover neighbours.
            Canvas cell(it.w, it.h);
            cell.drawScaled(f.picture, it.w * 0.5f + dx, it.h * 0.5f + dy, it.scale);
            sheet.draw(cell, p.x, p.y);
            // The cross marks the origin and is drawn after the frame to stay visible. The first
            // point is taken relative to that origin.
            sheet.fill(Shape::box(cx, cy, 4, 0.5f), RGBA(0, 0, 1, 0.8f));
            sheet.fill(Shape::box(cx, cy, 0.5f, 4), RGBA(0, 0, 1, 0.8f));
            if (!f.points.empty())
                sheet.fill(Shape::circle(cx + f.points[0].x * it.scale, cy + f.points[0].y * it.scale, 3),
                           RGBA(1, 0, 0, 1));
        } else {
            // drawScaled() expects the centre, so half the scaled size is added to put the top
            // left corner at the cell's.
            sheet.drawScaled(*it.picture, p.x + it.picture->width() * it.scale * 0.5f,
                             p.y + it.picture->height() * it.scale * 0.5f, it.scale);
        }
        text.draw(sheet, it.text, static_cast<float>(p.x), static_cast<float>(p.y + it.h + 13),
                  solid(RGBA(1, 1, 1, 1)));
    }
    return sheet;
}

}  // namespace assetgen
