// A contact sheet: every frame of every kept animation, sequence by
// sequence, with the origin and reference point 0 marked, then thumbnails
// of the kept pictures; for looking at what the recipes draw.
#pragma once

#include "tools/assetgen/Package.h"

namespace assetgen {

// zoom enlarges every frame (frames larger than a cell are fitted to it).
// firstOnly keeps the first frame of each sequence (an overview).
Canvas contactSheet(const Package& package, int width = 1600, float zoom = 1.0f, bool firstOnly = false);

}  // namespace assetgen
