// The generated sample package against the inventory of assets the game
// asks for by name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"
#include "toolkit/SPXData.h"

namespace {

// DEMO_PACKAGE_DIR has to expand to the package directory as a string. inPackage adds the slash,
// so the paths in the tables below are relative to it.
const std::string kPackage = DEMO_PACKAGE_DIR;

std::string inPackage(const std::string& path) { return kPackage + "/" + path; }

// Accepts only a regular file with content; a directory or an empty file counts as missing.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// A file that cannot be opened gives an empty vector and no error, so callers check the size
// before they look at any byte.
std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// An animation, the sequences the game plays, and those whose frames must
// carry reference point 0 (the muzzle).
struct Animation {
    const char* dir;
    const char* name;
    // The highest index, not a count: 6 means that sequences 0 to 6 must exist, seven in all.
    int highestSequence;
    std::vector<int> played;
    std::vector<int> muzzles;
};

// Some tests pick entries by position: 0 (affect_BBgun), 3 (affect_gelinjiqiang) and 22
// (skill_Icon). New rows belong at the end, or those indices have to move along.
const Animation kAnimations[] = {
    {"affect", "affect_BBgun", 6, {0, 1, 2, 3, 4, 5, 6}, {1}},
    {"affect", "affect_hedanjiqiang", 9, {0, 2, 4, 5, 6, 7, 8, 9}, {2, 4}},
    {"affect", "affect_diyutanke", 6, {1, 3, 4, 5, 6}, {1, 3}},
    {"affect", "affect_gelinjiqiang", 7, {1, 2, 3, 4, 6, 7}, {1, 3, 7}},
    {"affect", "affect_xiaolongfuti", 1, {1}, {}},
    {"affect", "affect_baodongjiaya", 0, {0}, {}},
    {"affect", "affect_qianniao", 2, {0, 1, 2}, {}},
    {"affect", "affect_paishandaohai", 0, {0}, {}},
    {"affect", "affect_jinzhongzhao", 1, {0, 1}, {}},
    {"affect", "affect_kuangshentieqiu", 2, {0, 1, 2}, {}},
    {"affect", "affect_dagoubangfa", 3, {2, 3}, {}},
    {"affect", "affect_anranxiaohunxie", 2, {0, 1, 2}, {}},
    {"affect", "affect_dugujiujian", 4, {0, 2, 3, 4}, {}},
    {"affect", "affect_rulaishenzhang", 7, {0, 1, 2, 3, 4, 5, 6, 7}, {}},
    {"affect", "affect_liumaishenjian", 0, {0}, {}},
    {"affect", "affect_cibaoshoulijian", 3, {1, 2, 3}, {}},
    {"affect", "affect_xixingdafa", 1, {0, 1}, {}},
    {"affect", "affect_qiankundanuoyi", 1, {0, 1}, {}},
    {"affect", "affect_kuihuadianxueshou", 1, {0, 1}, {}},
    {"affect", "affect_changeyuetu", 2, {0, 1, 2}, {}},
    {"affect", "affect_nianhuazhi", 3, {0, 1, 2, 3}, {}},
    {"affect", "affect_dingshendafa", 3, {0, 1, 2, 3}, {}},
    {"affect", "skill_Icon", 68, {}, {}},
    {"affect", "enemy_attacked_thunder", 0, {0}, {}},
    {"member", "memberG", 7, {3, 4, 5, 6, 7}, {}},
    {"member", "member_death", 4, {1, 2, 3, 4}, {}},
    {"member", "member_death_oldwoman", 0, {0}, {}},
    {"member", "shisheng", 1, {0, 1}, {}},
    {"ui", "jinbi", 0, {0}, {}},
};

struct Picture {
    const char* path;
    // Lower bounds, not exact sizes. Backgrounds must cover the 854x480 design resolution, while
    // 1x1 asks only that the picture can be decoded.
    int minWidth, minHeight;
};

const Picture kPictures[] = {
    {"map/BG_caodi.png", 854, 480},
    {"map/BG_shatan.png", 854, 480},
    {"map/BG_tudi.png", 854, 480},
    {"map/BG_xue.png", 854, 480},
    {"map/BG_yuanzi.png", 854, 480},
    {"ui_R/yxz_tiao_empty.png", 1, 1},
    {"ui_R/yxz_tiao_full.png", 1, 1},
    {"ui_R/yxz_xiaoguai.png", 1, 1},
    {"ui_R/yxz_chenghao.png", 1, 1},
    {"ui_R/yxz_jinbi.png", 1, 1},
    {"ui_R/yxz_an_stop_a.png", 1, 1},
    {"ui_R/yxz_an_stop_b.png", 1, 1},
    {"affect/affect_hanbingzhagn_ice01.png", 1, 1},
    {"affect/affect_hanbingzhagn_ice02.png", 1, 1},
    {"affect/affect_hanbingzhagn_ice03.png", 1, 1},
    {"affect/affect_jiuyangshengogn_boom01.png", 1, 1},
    {"affect/affect_jiuyangshengogn_boom02.png", 1, 1},
    {"affect/affect_jiuyangshengogn_boom03.png", 1, 1},
    {"affect/affect_rulaishenzhang_boomcloud.png", 1, 1},
    {"affect/enemy_death_ice01.png", 1, 1},
    {"affect/enemy_death_ice02.png", 1, 1},
    {"jiaoxue/clew_01.png", 200, 40},
    {"jiaoxue/clew_02.png", 200, 40},
    {"jiaoxue/clew_03.png", 200, 40},
    {"jiaoxue/clew_04.png", 200, 40},
    {"jiaoxue/clew_05.png", 200, 40},
    {"jiaoxue/clew_06.png", 200, 40},
};

const char* const kSounds[] = {
    "musice/dianjicanting.mp3",     "musice/douzhuanxingyi.mp3",  "musice/dugujiujian.mp3",
    "musice/huimiedanmu.mp3",       "musice/huowangtianluo.mp3",  "musice/huoyuntieqiu.mp3",
    "musice/jiateyingjiqiang.mp3",  "musice/lanhuafuxueshou.mp3", "musice/paishandaohai.mp3",
    "musice/rulaishenzhang.mp3",    "musice/shenlonghuti.mp3",    "musice/shuangxuefenfeixie.mp3",
    "musice/sishentanke.mp3",       "musice/wanfaguizong.mp3",    "musice/xianglongbangfa.mp3",
    "musice/xiaomibuqiang.mp3",     "musice/xuanmingshenzhang.mp3", "musice/xuanmingzhidun.mp3",
    "musice/yiyangzhi.mp3",         "musice/yiyangzhiA.mp3",      "musice/yiyangzhiB.mp3",
    "musice/youmingmanbu.mp3",      "musice/youxifengmian.mp3",   "musice/youxikaishi.mp3",
    "musice/youxizhong_A.mp3",      "musice/youxizhong_B.mp3",    "musice/youxizhong_C.mp3",
    "musice/yuezhishentu.mp3",      "musice/zhujiaosewang.mp3",   "musice/zixiashengong.mp3",
};

const char* const kFonts[] = {"number/yxz_count-export.fnt", "number/rwwc_count1-export.fnt"};

// Fixture that pairs a .sprite file with its atlas picture. load returns null if either cannot be
// read, so every caller asserts the pointer before using it.
class InventoryTest : public testsupport::EngineFixture {
protected:
    // Loads dir/name.sprite over a texture the size of dir/name.png.
    SPXData* load(const Animation& a, int& width, int& height) {
        std::string base = inPackage(std::string(a.dir) + "/" + a.name);
        engine::RefPtr<engine::Image> image(engine::Image::create());
        if (!image->initWithImageFile(base + ".png")) return nullptr;
        // Set only once the picture has been decoded; after an early null return the caller's
        // variables are untouched.
        width = image->getWidth();
        height = image->getHeight();
        engine::Texture2D* texture = engine::Texture2D::create();
        texture->initWithData(image->getData(), width, height);
        // The member keeps the sprite data alive for the returned raw pointer. The next load
        // replaces it, so a pointer from an earlier call must not be used afterwards.
        data = SPXData::create();
        if (!data->readSpxFile(base + ".sprite", texture)) return nullptr;
        return data.get();
    }
    engine::RefPtr<SPXData> data;
};

TEST_F(InventoryTest, EveryAnimationHasItsSequencesTilesAndMuzzles) {
    for (const Animation& a : kAnimations) {
        SCOPED_TRACE(a.name);
        int w = 0, h = 0;
        SPXData* d = load(a, w, h);
        ASSERT_NE(d, nullptr) << "cannot load " << a.dir << "/" << a.name;
        // A file can load and still be marked as damaged, so this is checked apart from the null
        // pointer, with the problem text as the message.
        ASSERT_FALSE(d->isDamaged()) << d->getProblem();
        // Every sequence from 0 up to the highest, each playing real frames.
        ASSERT_GE(d->getActionCount(), a.highestSequence + 1);
        for (int s = 0; s <= a.highestSequence; ++s) {
            SCOPED_TRACE("sequence " + std::to_string(s));
            ASSERT_GE(d->getSequenceLength(s), 1);
            for (int k = 0; k < d->getSequenceLength(s); ++k) {
                // A sequence is a list of steps, and each step names a frame. The index is checked
                // against the frame table first, because the calls below use it as a subscript.
                int f = d->getSequenceFrame(s, k);
                ASSERT_GE(f, 0);
                ASSERT_LT(f, d->getTotalFrameCount());
                EXPECT_GE(d->getTileCount(f), 1) << "frame " << f << " shows nothing";
            }
        }
        // Tiles lie inside the atlas picture.
        for (int t = 0; t < d->getTileTableCount(); ++t) {
            // The four values are used as x, y, width and height in atlas pixels. With a 128 pixel
            // wide atlas, a tile at x = 96 may be at most 32 wide.
            int16_t tile[4];
            ASSERT_TRUE(d->getTile(t, tile));
            EXPECT_GE(tile[0], 0);
            EXPECT_GE(tile[1], 0);
            EXPECT_LE(tile[0] + tile[2], w);
            EXPECT_LE(tile[1] + tile[3], h);
        }
        // A weapon's sequence fires: some frames carry point 0, ahead of the body.
        for (int s : a.muzzles) {
            SCOPED_TRACE("muzzle of sequence " + std::to_string(s));
            // Not every frame of a firing sequence has to carry the point; one is enough, but each
            // point found must lie in front.
            int carrying = 0;
            for (int k = 0; k < d->getSequenceLength(s); ++k) {
                engine::Vec2 p;
                // p is meaningful only when the call returns true, so the position is checked
                // inside the branch.
                if (d->getReferencePoint(d->getSequenceFrame(s, k), 0, p)) {
                    ++carrying;
                    EXPECT_GT(p.x, 20.0f) << "the muzzle should be in front";
                }
            }
            EXPECT_GE(carrying, 1);
        }
    }
}

TEST_F(InventoryTest, HeroFirePointIsOnEveryWalkingFrame) {
    // The default gun fires from the last frame that carried the point.
    int w, h;
    SPXData* d = load(kAnimations[0], w, h);
    ASSERT_NE(d, nullptr);
    // Stricter than the general muzzle test, which is content with one frame: here every step of
    // sequence 1 needs at least one reference point.
    for (int k = 0; k < d->getSequenceLength(1); ++k)
        EXPECT_GE(d->getReferencePointCount(d->getSequenceFrame(1, k)), 1) << "step " << k;
}

TEST_F(InventoryTest, LevelTwoGatlingSequenceIncludesFrameTwentyWithItsMuzzle) {
    int w, h;
    SPXData* d = load(kAnimations[3], w, h);
    ASSERT_NE(d, nullptr);
    bool found = false;
    // found stays true once frame 20 has turned up at any step; its position in sequence 7 does
    // not matter.
    for (int k = 0; k < d->getSequenceLength(7); ++k) found = found || d->getSequenceFrame(7, k) == 20;
    EXPECT_TRUE(found);
    // Counts the points of frame 20 itself, since the general test would also pass if only another
    // frame of the sequence had one.
    EXPECT_GE(d->getReferencePointCount(20), 1);
}

TEST_F(InventoryTest, EachPropGroupHasItsOwnIcon) {
    int w, h;
    SPXData* d = load(kAnimations[22], w, h);
    ASSERT_NE(d, nullptr);
    // Icons of different groups use different tiles.
    std::set<int> firstTiles;
    // There are 23 groups of three sequences each: 23 * 3 = 69, which fits the highest index of 68
    // in the table. Only the first sequence of each group is compared, so icons within a group may
    // share tiles.
    for (int group = 0; group < 23; ++group) {
        const std::vector<int16_t>& rec = d->getFrameRecord(d->getSequenceFrame(group * 3, 0));
        // The frame record starts with kFrameHeader values, and the tile entries follow. It must
        // be longer than the header, or the read below would run past its end.
        ASSERT_GT(rec.size(), static_cast<size_t>(SPXData::kFrameHeader));
        firstTiles.insert(rec[SPXData::kFrameHeader]);
    }
    // A set drops duplicates, so two groups that share a first tile would leave fewer than 23
    // entries.
    EXPECT_EQ(firstTiles.size(), 23u);
}

TEST_F(InventoryTest, EveryPictureIsThereAtItsSize) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.path);
        engine::RefPtr<engine::Image> image(engine::Image::create());
        ASSERT_TRUE(image->initWithImageFile(inPackage(p.path)));
        // The format comes from the decoded image, so a picture of another type that was merely
        // renamed to .png is caught.
        EXPECT_EQ(image->getFormat(), engine::Image::Format::Png);
        EXPECT_GE(image->getWidth(), p.minWidth);
        EXPECT_GE(image->getHeight(), p.minHeight);
    }
}

TEST_F(InventoryTest, FontsHaveTheirPagesAndDigits) {
    for (const char* font : kFonts) {
        SCOPED_TRACE(font);
        std::string path = inPackage(font);
        std::vector<unsigned char> bytes = readAll(path);
        ASSERT_FALSE(bytes.empty());
        std::string text(bytes.begin(), bytes.end());
        // The directory of the font file is passed along so that page names become full paths;
        // that is why the page is checked below without inPackage.
        engine::RefPtr<engine::BMFontConfiguration> config(
            engine::BMFontConfiguration::createWithString(text, engine::FileUtils::directoryOf(path)));
        ASSERT_TRUE(config);
        // The digits must all sit on a single page, the one whose file is checked next.
        ASSERT_EQ(config->getPages().size(), 1u);
        EXPECT_TRUE(exists(config->getPages()[0])) << config->getPages()[0];
        for (char c = '0'; c <= '9'; ++c) {
            const engine::BMFontGlyph* g = config->glyph(static_cast<char32_t>(c));
            ASSERT_NE(g, nullptr) << c;
            EXPECT_GT(g->rect.size.width, 0);
            // A zero advance would draw the following digit on top of this one.
            EXPECT_GT(g->xAdvance, 0);
        }
    }
}

TEST_F(InventoryTest, EverySoundIsAnMp3) {
    for (const char* sound : kSounds) {
        SCOPED_TRACE(sound);
        std::vector<unsigned char> bytes = readAll(inPackage(sound));
        // Also guards the reads of bytes[0] and bytes[1] below.
        ASSERT_GT(bytes.size(), 400u);
        // An MPEG audio frame header: 11 sync bits, then layer III.
        EXPECT_EQ(bytes[0], 0xFF);
        // The eight bits of 0xFF and the top three bits here make up the 11 sync bits. The file
        // must start with the frame itself; a leading ID3 tag would fail.
        EXPECT_EQ(bytes[1] & 0xE0, 0xE0);
        // Bits 2 and 1 name the layer, and 01 stands for layer III. For a second byte of 0xFB, the
        // shift gives 0x7D and the mask leaves 1.
        EXPECT_EQ((bytes[1] >> 1) & 0x3, 0x1);
    }
}

TEST_F(InventoryTest, StringTableIsAPropertyListOfTexts) {
    engine::Dictionary* dict = engine::PropertyList::dictionaryFromFile(inPackage("xml/string.xml"));
    ASSERT_NE(dict, nullptr);
    EXPECT_GE(dict->count(), 3u);
    // Every value has to be plain text; a nested array or dictionary makes the cast null, and the
    // message names its key.
    for (const std::string& key : dict->allKeys())
        EXPECT_NE(dynamic_cast<engine::StringObject*>(dict->objectForKey(key)), nullptr) << key;
}

}  // namespace
