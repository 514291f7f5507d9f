// Loading every SPX animation of an application package (affect/, member/
// and ui/ folders of ".sprite" + ".png") through the resource cache.
//   spx_load [PACKAGE_DIR] [ROUNDS]
// PACKAGE_DIR defaults to $SPX_PACKAGE_DIR, then to <build>/demo-package
// beside this program's bench/ folder. Prints the cold load (pictures
// decoded), the median of ROUNDS (20) reloads with the pictures cached (what
// each round's scene entry costs), and the memory the animations hold.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "toolkit/ResourcesManager.h"
#include "toolkit/SPXData.h"

namespace fs = std::filesystem;

namespace {

// One ".sprite" file found in the package: its folder (affect, member or ui) and its file name
// without the extension, the two arguments loadSpx takes.
struct Animation {
    std::string dir, name;
};

std::string packageDir(int argc, char** argv)
{
    // The sources are tried in order and the first that is present wins. A variable that is set
    // but empty still counts as present, since getenv then returns a non-null pointer.
    if (argc > 1) return argv[1];
    if (const char* env = std::getenv("SPX_PACKAGE_DIR")) return env;
    // Normalising first removes "." and ".." parts, which parent_path would otherwise count as
    // folders. The two parent_path calls then drop the program name and bench: /b/bench/spx_load
    // gives /b/demo-package.
    return (fs::absolute(argv[0]).lexically_normal().parent_path().parent_path() / "demo-package").string();
}

std::vector<Animation> findAnimations(const std::string& root)
{
    std::vector<Animation> out;
    for (const char* dir : {"affect", "member", "ui"}) {
        std::error_code ec;
        // With the error_code overload a missing folder yields an empty range instead of an
        // exception, so a package may lack any of the three.
        for (const auto& entry : fs::directory_iterator(fs::path(root) / dir, ec))
            if (entry.path().extension() == ".sprite") out.push_back({dir, entry.path().stem().string()});
    }
    // Directory order is unspecified; sorting gives each run the same load order, so timings
    // compare.
    std::sort(out.begin(), out.end(), [](const Animation& a, const Animation& b) { return a.name < b.name; });
    return out;
}

double loadAll(const std::vector<Animation>& all)
{
    auto start = std::chrono::steady_clock::now();
    for (const Animation& a : all) ResourcesManager::getInstance()->loadSpx(a.dir, a.name);
    // The clock is read before the drain below, so releasing what the loads left in the pool is
    // not part of the time.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    engine::AutoreleasePool::getInstance()->drain();
    return ms;
}

long maxRssKb()
{
    rusage usage{};
    // On Linux ru_maxrss is the peak in kilobytes and never falls, so main's difference tells how
    // far the cold load raised the peak, not what is still held.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    // Absolute, so file names resolve the same from any working directory.
    const std::string root = fs::absolute(packageDir(argc, argv)).string();
    // atoi gives 0 for text that is no number; the lower bound of 1 keeps warm non-empty for the
    // median.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    engine::FileUtils::getInstance()->setResourceRoot(root);
    const std::vector<Animation> all = findAnimations(root);
    if (all.empty()) {
        std::fprintf(stderr, "spx_load: no .sprite files under %s/{affect,member,ui}\n", root.c_str());
        return 1;
    }
    int damaged = 0;
    // Installed before the first load, and it counts in reloads too: a file that logs one SPXData
    // line on each load adds 21 with 20 rounds. The sink refers to a local of main.
    engine::setLogSink([&damaged](const std::string& tag, const std::string& line) {
        if (tag == "SPXData") ++damaged;
        std::fprintf(stderr, "%s: %s\n", tag.c_str(), line.c_str());
    });

    const long rssBefore = maxRssKb();
    const double coldMs = loadAll(all);
    const long rssAfter = maxRssKb();

    std::vector<double> warm;
    for (int i = 0; i < rounds; ++i) warm.push_back(loadAll(all));
    std::sort(warm.begin(), warm.end());

    size_t dataBytes = 0, textureBytes = 0, frames = 0, tileRefs = 0;
    for (const Animation& a : all) {
        SPXData* d = ResourcesManager::getInstance()->getSpxData(a.name);
        if (!d) continue;
        dataBytes += d->getMemoryBytes();
        frames += static_cast<size_t>(d->getTotalFrameCount());
        for (int f = 0; f < d->getTotalFrameCount(); ++f) tileRefs += static_cast<size_t>(d->getTileCount(f));
        if (engine::Texture2D* t = d->getTexture2D())
            textureBytes += static_cast<size_t>(t->getPixelsWide()) * static_cast<size_t>(t->getPixelsHigh()) * 4;
    }
    std::printf("spx_load animations=%zu frames=%zu tile_refs=%zu damaged_logs=%d\n", all.size(), frames, tileRefs,
                damaged);
    // The list is sorted, so the middle element is the median; for 20 rounds it is index 10, the
    // upper of the two middle values.
    std::printf("spx_load cold_ms=%.2f warm_median_ms=%.2f (rounds=%d)\n", coldMs, warm[warm.size() / 2], rounds);
    std::printf("spx_load spx_data_kb=%.1f texture_kb=%.1f max_rss_growth_kb=%ld\n", dataBytes / 1024.0,
                textureBytes / 1024.0, rssAfter - rssBefore);
    return 0;
}
