// assetgen: draws the sample application's pictures, SPX animations,
// bitmap fonts and sounds into a package directory.
//
//   assetgen --out DIR [--only TEXT] [--sheet FILE.png [--zoom Z] [--firsts]] [--jobs N] [--list] [--quiet]
//
// --only runs the recipes whose name contains TEXT; --sheet also writes a
// contact sheet of what was made (for looking at it), --zoom enlarges it and
// --firsts shows only the first frame of each sequence. --preview writes
// PREFIX1.png... mock round screens made of the drawn assets.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "demo/art/Preview.h"
#include "demo/art/Recipes.h"
#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Package.h"

namespace {

// Returns 2 so that main can pass it on as the exit code for bad arguments, distinct from 1 for
// failed output.
int usage()
{
    std::fprintf(stderr, "usage: assetgen --out DIR [--only TEXT] [--sheet FILE.png [--zoom Z] [--firsts]] [--preview "
                         "PREFIX] [--jobs N] [--list] [--quiet]\n");
    return 2;
}

}  // namespace

// Runs in a fixed order: read the options, choose recipes, make them in parallel, then build the
// sheet and previews from the finished package and report. Failures are gathered in package on the
// way, so one bad picture does not stop the rest.
int main(int argc, char** argv)
{
    std::string out, only, sheet, preview;
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool list = false, quiet = false;
    float zoom = 1.0f;
    bool firsts = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and advances i past it, so the loop does not read a value as an
        // option. Returns null when the option is the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--out") {
            const char* v = value();
            if (!v) return usage();
            out = v;
        } else if (a == "--only") {
            const char* v = value();
            if (!v) return usage();
            only = v;
        } else if (a == "--sheet") {
            const char* v = value();
            if (!v) return usage();
            sheet = v;
        } else if (a == "--zoom") {
            const char* v = value();
            if (!v) return usage();
            // Text that is not a number gives 0, which is replaced by 1 when the sheet is drawn.
            zoom = static_cast<float>(std::atof(v));
        } else if (a == "--jobs") {
            const char* v = value();
            if (!v) return usage();
            jobs = std::max(1, std::atoi(v));
        } else if (a == "--preview") {
            const char* v = value();
            if (!v) return usage();
            preview = v;
        } else if (a == "--firsts") {
            firsts = true;
        } else if (a == "--list") {
            list = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            return usage();
        }
    }
    assetgen::Catalog catalog;
    demo_art::addRecipes(catalog);
    // Pointers to the catalog's entries, so the catalog must stay unchanged until the workers have
    // finished.
    std::vector<const assetgen::Catalog::Entry*> chosen;
    for (const auto& e : catalog.entries())
        if (only.empty() || e.name.find(only) != std::string::npos) chosen.push_back(&e);
    // Comes before the check for --out, so listing needs no directory. It honours --only.
    if (list) {
        for (const auto* e : chosen) std::printf("%s\n", e->name.c_str());
        return 0;
    }
    if (out.empty()) return usage();

    auto started = std::chrono::steady_clock::now();
    assetgen::Package package(out);
    package.keepForSheet(!sheet.empty() || !preview.empty());
    // Shared by the workers: each increment hands out one index, so a recipe is made once and a
    // slow one does not hold up the others. With 3 recipes and 2 threads, the indices 3 and 4 end
    // the two loops.
    std::atomic<size_t> nextEntry{0};
    auto worker = [&]() {
        for (size_t i = nextEntry++; i < chosen.size(); i = nextEntry++) chosen[i]->make(package);
    };
    std::vector<std::thread> threads;
    // No more threads than recipes, and none at all when nothing was chosen.
    for (int t = 0; t < std::min<int>(jobs, static_cast<int>(chosen.size())); ++t) threads.emplace_back(worker);
    // The sheet, the previews and the report read the package, so all recipes must be done first.
    for (auto& t : threads) t.join();

    if (!sheet.empty()) {
        // A separate Package keeps the sheet out of the recipes' file count. Its failures are
        // copied over so that they still reach the exit code.
        assetgen::Package sheetOut(".");
        if (!sheetOut.writePicture(sheet, assetgen::contactSheet(package, 1600, zoom > 0 ? zoom : 1.0f, firsts)))
            for (const auto& f : sheetOut.failures()) package.fail(f);
    }
    if (!preview.empty()) {
        assetgen::Package previewOut(".");
        auto pictures = demo_art::previews(package);
        for (size_t i = 0; i < pictures.size(); ++i) {
            // An incomplete preview counts as a failure, but the others are still written under
            // their own numbers.
            if (pictures[i].empty()) {
                package.fail("preview " + std::to_string(i + 1) + " lacks a picture or animation (run all recipes)");
                continue;
            }
            previewOut.writePicture(preview + std::to_string(i + 1) + ".png", pictures[i]);
        }
        for (const auto& f : previewOut.failures()) package.fail(f);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    auto failures = package.failures();
    // Failures are printed even with --quiet, which silences only the summary.
    for (const auto& f : failures) std::fprintf(stderr, "assetgen: %s\n", f.c_str());
    if (!quiet)
        std::printf("assetgen: %zu files from %zu recipes in %.2f s into %s\n", package.files().size(), chosen.size(),
                    seconds, out.c_str());
    return failures.empty() ? 0 : 1;
}
