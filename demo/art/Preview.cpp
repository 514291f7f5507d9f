/*
 * Builds three mock game screens of 854 by 480 from the pictures and animations a package kept.
 * Each round function makes its own Stage, which indexes the package by path and by name and
 * starts from an opaque black canvas. Drawing runs back to front: background, then figures and
 * effects, then the display, so a later call covers an earlier one. Positions are game coordinates
 * with y up and are flipped to canvas rows only at the moment of drawing. A failed lookup does not
 * stop the round; it marks the stage, and the round then returns an empty canvas.
 */
#include "demo/art/Preview.h"

#include <map>
#include <string>

#include "demo/art/Art.h"
#include "tools/assetgen/TextRenderer.h"

namespace demo_art {

namespace {

constexpr float kW = 854, kH = 480;

class Stage {
public:
    explicit Stage(const Package& package) : m_Canvas(static_cast<int>(kW), static_cast<int>(kH))
    {
        // Keyed by the animation's own name, not its catalog path; if two share a name, the later
        // one replaces the earlier.
        for (const auto& a : package.keptAnimations()) m_Animations[a->name()] = a;
        for (const auto& p : package.keptPictures()) m_Pictures[p.path] = p.picture;
        m_Canvas.clear(RGBA(0, 0, 0, 1));
    }
    bool ok() const { return m_Ok; }
    Canvas& canvas() { return m_Canvas; }

    // A plain picture centred at a game position (y up).
    void picture(const std::string& path, float x, float y, float scale = 1, float rotation = 0)
    {
        auto it = m_Pictures.find(path);
        if (it == m_Pictures.end()) {
            m_Ok = false;
            return;
        }
        // The canvas counts rows downwards, so game y 40 becomes row 440.
        m_Canvas.drawScaled(it->second, x, kH - y, scale, rotation);
    }
    // A frame of an animation with its origin at a game position; rotation
    // clockwise as the game's node rotation.
    void sprite(const std::string& name, int sequence, int step, float x, float y, float scale = 1, float rotation = 0,
                float opacity = 1)
    {
        auto it = m_Animations.find(name);
        if (it == m_Animations.end() || sequence >= it->second->sequenceCount()) {
            m_Ok = false;
            return;
        }
        const std::vector<int>& seq = it->second->sequence(sequence);
        // The step wraps round the sequence, so step 5 of a sequence with four entries shows entry
        // 1.
        const SpxFrame& f = it->second->frame(seq[step % seq.size()]);
        // The canvas places a picture by its centre, but a frame belongs to its origin, so this is
        // the way from origin to centre. A frame 100 wide with originX 30 at scale 0.5 gives dx
        // 10.
        float dx = (f.picture.width() * 0.5f - f.originX) * scale, dy = (f.picture.height() * 0.5f - f.originY) * scale;
        float c = std::cos(rad(rotation)), s = std::sin(rad(rotation));
        // The offset must turn with the picture, or the origin would drift off the given point. At
        // rotation 90 an offset of (10, 0) becomes (0, 10), which is downwards on the canvas and
        // so clockwise.
        m_Canvas.drawScaled(f.picture, x + dx * c - dy * s, kH - y + dx * s + dy * c, scale, rotation, opacity);
    }
    void number(const std::string& text, float x, float y, int size, RGBA top, RGBA bottom)
    {
        assetgen::TextRenderer r(assetgen::boldFont());
        Canvas t = assetgen::textPicture(r, text, size, linear(0, 0, top, 0, static_cast<float>(size), bottom),
                                         RGBA::hex(0x3A0A0A), 2.5f);
        // Here x and y name the lower left corner of the text, unlike picture(), which centres.
        // With y at kH - 65 and a text 30 high, the top row is 35.
        m_Canvas.draw(t, static_cast<int>(x), static_cast<int>(kH - y - t.height()));
    }
    void hud(int kills, int coins, float stamina)
    {
        picture("ui_R/yxz_tiao_empty.png", 170, 40);
        auto bar = m_Pictures.find("ui_R/yxz_tiao_full.png");
        if (bar != m_Pictures.end()) {
            // The full bar is cropped rather than squeezed, so its artwork keeps its proportions:
            // stamina 0.7 of a bar 200 wide keeps the left 140 columns.
            Canvas part = bar->second.crop(0, 0, static_cast<int>(bar->second.width() * stamina), bar->second.height());
            // The left edge comes from the uncropped width, so it stays put while the bar shortens
            // to the right.
            m_Canvas.draw(part, static_cast<int>(205 - bar->second.width() * 0.5f),
                          static_cast<int>(kH - 33 - bar->second.height() * 0.5f));
        }
        picture("ui_R/yxz_xiaoguai.png", 45, kH - 45);
        picture("ui_R/yxz_chenghao.png", 90, kH - 50);
        number(std::to_string(kills), 120, kH - 65, 28, RGBA::hex(0xFFF4C0), RGBA::hex(0xFF6A1A));
        picture("ui_R/yxz_jinbi.png", 45, kH - 102);
        number(std::to_string(coins), 80, kH - 110, 29, RGBA::hex(0xFFFBD0), RGBA::hex(0xF0B020));
        picture("ui_R/yxz_an_stop_a.png", kW - 50, kH - 40);
    }

private:
    Canvas m_Canvas;
    std::map<std::string, std::shared_ptr<SpxAnimation>> m_Animations;
    std::map<std::string, Canvas> m_Pictures;
    // Starts true and is only ever cleared, so one missing item spoils the whole stage.
    bool m_Ok = true;
};

// Game rotation of something at (x, y) facing (tx, ty).
float facing(float x, float y, float tx, float ty) { return -std::atan2(ty - y, tx - x) * 180 / kPi; }

Canvas ordinaryRound(const Package& package)
{
    Stage st(package);
    st.picture("map/BG_caodi.png", kW / 2, kH / 2, 1.1f);
    float hx = 400, hy = 230, angle = 25;
    // Coins, props, then monsters, then the hero and her bubbles.
    st.sprite("jinbi", 0, 0, 560, 120);
    st.sprite("jinbi", 0, 3, 590, 135, 0.9f);
    st.sprite("jinbi", 0, 5, 250, 330, 1.1f);
    st.sprite("skill_Icon", 27, 0, 160, 150, 1, 30);
    st.sprite("skill_Icon", 21, 0, 690, 330, 1, -60);
    st.sprite("skill_Icon", 66, 0, 620, 70);
    struct M {
        int seq;
        float x, y, scale;
    };
    const M members[] = {
        {3, 640, 250, 0.8f}, {4, 300, 120, 0.8f}, {5, 720, 160, 0.8f}, {6, 180, 260, 0.8f}, {7, 560, 380, 0.8f}};
    // facing() negates the angle because atan2 turns anticlockwise with y up while sprite() turns
    // clockwise. The first monster, at (640, 250) and looking at (400, 230), gets about 175
    // degrees.
    for (const M& m : members) st.sprite("memberG", m.seq, 2, m.x, m.y, m.scale, facing(m.x, m.y, hx, hy));
    st.sprite("shisheng", 0, 1, 500, 170, 0.5f, facing(500, 170, hx, hy));
    st.sprite("shisheng", 1, 4, 450, 215, 0.6f, facing(450, 215, hx, hy));
    st.sprite("shisheng", 0, 5, 120, 400, 0.4f, facing(120, 400, hx, hy));
    st.sprite("member_death", 2, 0, 700, 420, 0.8f);
    st.sprite("affect_baodongjiaya", 0, 0, hx + 70 * std::cos(rad(140)), hy + 70 * std::sin(rad(140)), 1, 100 - 140);
    // The bubbles shrink as they fly out along the aim: the first is 110 away at scale 0.88, the
    // fourth 320 away at 0.52.
    for (int i = 1; i <= 4; ++i) {
        float d = 40 + i * 70;
        st.sprite("affect_BBgun", 1 + i, 0, hx + d * std::cos(rad(angle)), hy + d * std::sin(rad(angle)),
                  1.0f - 0.12f * i, -angle);
    }
    st.sprite("affect_BBgun", 1, 2, hx, hy, 0.8f, -angle);
    st.hud(12, 34, 0.7f);
    st.picture("jiaoxue/clew_05.png", kW / 2 + 50, kH - 50);
    return st.ok() ? st.canvas() : Canvas();
}

Canvas skillRound(const Package& package)
{
    Stage st(package);
    st.picture("map/BG_xue.png", kW / 2, kH / 2, 1.1f);
    float hx = 300, hy = 240;
    st.sprite("memberG", 4, 1, 600, 330, 0.8f, facing(600, 330, hx, hy));
    st.sprite("memberG", 3, 1, 690, 120, 0.8f, facing(690, 120, hx, hy));
    st.sprite("memberG", 6, 3, 520, 120, 0.8f, facing(520, 120, hx, hy));
    st.picture("affect/enemy_death_ice01.png", 520, 120, 0.3f);
    st.sprite("memberG", 5, 3, 150, 380, 0.8f, facing(150, 380, hx, hy));
    st.sprite("affect_kuihuadianxueshou", 1, 0, 150, 380, 0.3f);
    st.sprite("enemy_attacked_thunder", 0, 2, 690, 120);
    st.sprite("affect_diyutanke", 3, 0, hx, hy, 1, -10);
    // Each step goes 80 right and 14 up, a slope of about 10 degrees, which matches the rotation
    // of -10.
    for (int i = 0; i < 3; ++i) st.sprite("affect_diyutanke", 4 + i, 0, hx + 110 + 80 * i, hy + 20 + 14 * i, 1, -10);
    st.sprite("affect_jinzhongzhao", 1, 3, 700, 390);
    st.sprite("affect_nianhuazhi", 0, 0, 560, 230, 0.5f);
    st.sprite("affect_liumaishenjian", 0, 0, 420, 380, 1, -30);
    st.sprite("affect_anranxiaohunxie", 2, 0, 160, 110, 1, 20);
    st.hud(87, 150, 0.35f);
    return st.ok() ? st.canvas() : Canvas();
}

Canvas specialMove(const Package& package)
{
    Stage st(package);
    st.picture("map/BG_yuanzi.png", kW / 2, kH / 2, 1.1f);
    for (int i = 0; i < 6; ++i) {  // the sword ring of DuGuJiuJian around the centre
        float x = 300 - i * 120.0f;
        st.sprite("affect_dugujiujian", 2, 0, kW / 2 + x, kH / 2 + 180, 1, 0);
        st.sprite("affect_dugujiujian", 2, 1, kW / 2 + x, kH / 2 - 180, 1, 180);
        // The beam is drawn upright, so the row needs a quarter turn. Its length of 138 at scale
        // 0.87 is about 120, the spacing of the swords, so the beams join up.
        st.sprite("affect_dugujiujian", 3, 0, kW / 2 + x, kH / 2 + 215, 0.87f, 90);
    }
    for (int i = 0; i < 4; ++i) {
        float y = 120 - i * 80.0f;
        st.sprite("affect_dugujiujian", 2, 2, kW / 2 + 350, kH / 2 + y, 1, 90);
        st.sprite("affect_dugujiujian", 2, 3, kW / 2 - 350, kH / 2 + y, 1, 270);
        // Already upright, so not turned; 84 long at scale 0.95 is about 80, the step between the
        // swords of the column.
        st.sprite("affect_dugujiujian", 4, 0, kW / 2 - 386, kH / 2 + y, 0.95f, 0);
    }
    st.picture("affect/affect_jiuyangshengogn_boom02.png", 600, 200, 0.7f);
    st.sprite("affect_kuangshentieqiu", 0, 0, 250, 300, 1, 0);
    st.sprite("affect_rulaishenzhang", 3, 0, 610, 320);
    st.sprite("affect_xiaolongfuti", 1, 3, 420, 220, 1, -20);
    st.sprite("affect_qianniao", 2, 0, 250, 150, 1, -15);
    st.hud(230, 412, 1.0f);
    return st.ok() ? st.canvas() : Canvas();
}

}  // namespace

// The result has three entries in this fixed order, even when some are empty, because each round
// fails on its own.
std::vector<Canvas> previews(const Package& package)
{
    return {ordinaryRound(package), skillRound(package), specialMove(package)};
}

}  // namespace demo_art
