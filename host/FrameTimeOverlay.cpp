/*
 * Keeps a short history of frame times and turns it into coloured rectangles, which one GL call
 * then draws over the window. The layout is plain arithmetic without GL: the text line becomes one
 * box per filled glyph cell, the history one box per bar, with a panel behind and a budget line on
 * top. Drawing builds the shader on first use, expands the boxes into triangles and leaves the GL
 * state as it found it through a snapshot object.
 */
#include "host/FrameTimeOverlay.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>

#include "host/GLStateSnapshot.h"

namespace host {

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kBarWidth = 2.f;
constexpr float kGraphHeight = 60.f;  // px for 2 frame budgets, at scale 1
constexpr float kMargin = 6.f;

struct Glyph {
    char c;
    const char* rows[5];  // 3 columns, '#' filled
};

// Holds just the characters that text() can print for ordinary numbers. A new letter in that line
// needs a glyph here, or it shows as a gap.
const Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'.', {"...", "...", "...", "...", ".#."}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}}, {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
};

const Glyph* glyphOf(char c)
{
    for (const Glyph& g : kGlyphs) {
        if (g.c == c) return &g;
    }
    return nullptr;  // a blank
}

// Box coordinates are window pixels with y growing downwards, while clip space runs from -1 to 1
// with y upwards, hence the negated y. In a window 800 wide, x = 200 gives 200 / 800 * 2 - 1 =
// -0.5.
const char kVertexShader[] = "attribute vec2 a_position;\n"
                             "attribute vec4 a_color;\n"
                             "uniform vec2 u_size;\n"
                             "varying vec4 v_color;\n"
                             "void main() {\n"
                             "    v_color = a_color;\n"
                             "    vec2 ndc = a_position / u_size * 2.0 - 1.0;\n"
                             "    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);\n"
                             "}\n";

const char kFragmentShader[] = "precision mediump float;\n"
                               "varying vec4 v_color;\n"
                               "void main() { gl_FragColor = v_color; }\n";

}  // namespace

void FrameTimeOverlay::addFrame(double workMs, double intervalMs)
{
    m_work.push_back(workMs);
    // An interval of zero or less is no usable measurement and is left out, so this history can be
    // shorter than the work history. Each is therefore averaged over its own size.
    if (intervalMs > 0.0) m_intervals.push_back(intervalMs);
    while (m_work.size() > kHistory) m_work.pop_front();
    while (m_intervals.size() > kHistory) m_intervals.pop_front();
}

std::string FrameTimeOverlay::text() const
{
    double sum = 0.0;
    double worst = 0.0;
    for (double ms : m_work) {
        sum += ms;
        worst = std::max(worst, ms);
    }
    double interval = 0.0;
    for (double ms : m_intervals) interval += ms;
    const double mean = m_work.empty() ? 0.0 : sum / static_cast<double>(m_work.size());
    // The rate comes from the summed intervals, not from the work times: 60 intervals that add up
    // to 1000 ms give 60 FPS, however little work the frames did.
    const double fps = interval > 0.0 ? 1000.0 * static_cast<double>(m_intervals.size()) / interval : 0.0;
    char line[80];
    std::snprintf(line, sizeof line, "%.0f FPS  %.1f MS  MAX %.1f", fps, mean, worst);
    return line;
}

void FrameTimeOverlay::layoutText(const std::string& text, float x, float y, float cell, std::vector<Box>& out)
{
    for (char c : text) {
        if (const Glyph* g = glyphOf(c)) {
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    if (g->rows[row][col] != '#') continue;
                    out.push_back({x + col * cell, y + row * cell, cell, cell, 1.f, 1.f, 1.f, 1.f});
                }
            }
        }
        // A glyph is 3 cells wide and the fourth is the gap. Characters without a glyph advance as
        // well, which is how spaces come out.
        x += 4.f * cell;
    }
}

std::vector<FrameTimeOverlay::Box> FrameTimeOverlay::layout(int windowHeight) const
{
    // Sizes are meant for a window 480 high and never shrink below that. At height 960 the scale
    // is 2, so a text cell is 4 px, a bar 4 px wide and the graph 120 px high.
    const float scale = std::max(1.f, static_cast<float>(windowHeight) / 480.f);
    const float cell = 2.f * scale;
    const float graphHeight = kGraphHeight * scale;
    const float barWidth = kBarWidth * scale;
    const float textHeight = 5.f * cell;
    const float width = static_cast<float>(kHistory) * barWidth;
    const float x0 = kMargin * scale;
    const float y0 = kMargin * scale;
    const float pad = 4.f * scale;

    std::vector<Box> boxes;
    // Boxes are drawn in list order, so the translucent panel must come first to lie behind the
    // rest.
    boxes.push_back(
        {x0 - pad, y0 - pad, width + 2.f * pad, textHeight + pad + graphHeight + 2.f * pad, 0.f, 0.f, 0.f, 0.6f});
    layoutText(text(), x0, y0, cell, boxes);

    const float graphTop = y0 + textHeight + pad;
    const float graphBottom = graphTop + graphHeight;
    // The full graph height stands for two frame budgets. At scale 1 that is 60 px for 33.3 ms, or
    // 1.8 px per ms, so a 10 ms frame gets an 18 px bar.
    const float perMs = graphHeight / static_cast<float>(2.0 * kFrameBudgetMs);
    // A history that is not yet full is pushed to the right, so the newest bar always ends at the
    // panel's inner right edge. With 30 of 120 samples at scale 1, the bars start 180 px in.
    float x = x0 + width - barWidth * static_cast<float>(m_work.size());
    for (double ms : m_work) {
        // Longer frames are cut off at the top of the graph; their colour still tells them apart.
        const float h = std::min(graphHeight, static_cast<float>(ms) * perMs);
        const bool withinOne = ms <= kFrameBudgetMs;
        const bool withinTwo = ms <= 2.0 * kFrameBudgetMs;
        boxes.push_back({x, graphBottom - h, barWidth, h, withinTwo ? (withinOne ? 0.2f : 1.f) : 1.f,
                         withinOne || withinTwo ? 0.9f : 0.2f, 0.2f, 0.9f});
        x += barWidth;
    }
    const float budgetY = graphBottom - static_cast<float>(kFrameBudgetMs) * perMs;
    boxes.push_back({x0, budgetY, width, std::max(1.f, scale), 1.f, 1.f, 1.f, 0.5f});
    return boxes;
}

void FrameTimeOverlay::draw(int windowWidth, int windowHeight)
{
    // A failed build is remembered, so the message is printed once and not on each frame.
    if (!m_visible || m_programFailed) return;
    // Its destructor restores the state on each way out from here, the failed build included. Its
    // constructor also switches off depth, scissor, stencil and culling, which the drawing below
    // relies on.
    GLStateSnapshot keep;
    if (!m_program.isBuilt()) {
        std::string error;
        if (!m_program.build(kVertexShader, kFragmentShader, {"a_position", "a_color"}, error)) {
            std::fprintf(stderr, "player: no frame-time overlay: %s\n", error.c_str());
            m_programFailed = true;
            return;
        }
    }
    std::vector<GLfloat> vertices;  // x, y, r, g, b, a
    for (const Box& b : layout(windowHeight)) {
        // Two triangles per box, since GL ES 2.0 has no quads. They share the top-right and
        // bottom-left corners.
        const float corners[6][2] = {{b.x, b.y},       {b.x + b.w, b.y},       {b.x, b.y + b.h},
                                     {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
        for (const auto& c : corners) vertices.insert(vertices.end(), {c[0], c[1], b.r, b.g, b.b, b.a});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque window stays opaque: the 0.6 panel over alpha 1
    // gives 0.6 + 1 * 0.4 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program.id());
    glUniform2f(m_program.uniform("u_size"), static_cast<float>(windowWidth), static_cast<float>(windowHeight));
    // With no buffer bound, the attribute pointers below are addresses in client memory. The
    // vertices must stay alive and unmoved until glDrawArrays returns.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = 6 * sizeof(GLfloat);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, vertices.data());
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, vertices.data() + 2);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 6));
}

}  // namespace host
