// Wrapping long label texts at 120 points: characters the font lacks (which
// never fill a line), one long word, and prose; the bitmap-font label and
// the system-font layout both wrap this way.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/FontRasterizer.h"
#include "engine/render/TextWrap.h"

namespace {

class FixedMeasure : public engine::LineMeasure {
public:
    void clear() override { m_width = 0.f; }
    float append(char32_t cp) override { return m_width += cp == U'?' ? 0.f : 10.f; }

private:
    float m_width = 0.f;
};

std::u32string textOf(int kind, size_t length)
{
    if (kind == 0) return std::u32string(length, U'?');
    if (kind == 1) return std::u32string(length, U'a');
    std::u32string prose;
    const std::u32string words = U"an old woman steers by tilting ";
    while (prose.size() < length) prose += words;
    return prose.substr(0, length);
}

void BM_WrapText(benchmark::State& state)
{
    const std::u32string text = textOf(static_cast<int>(state.range(0)), static_cast<size_t>(state.range(1)));
    FixedMeasure measure;
    for (auto _ : state) benchmark::DoNotOptimize(engine::wrapText(text, 120.f, measure));
    state.SetComplexityN(state.range(1));
}
BENCHMARK(BM_WrapText)->ArgsProduct({{0, 1, 2}, {16000, 64000}})->Unit(benchmark::kMillisecond);

// A system-font label's layout (measured, not drawn) of 64,000 characters.
void BM_SystemFontWrap(benchmark::State& state)
{
    const std::string text = state.range(0) == 0 ? std::string(64000, '\x01') : std::string(64000, 'a');
    engine::TextBitmap out;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::FontRasterizer::getInstance()->layout(
            text, "Arial", 20.f, engine::Size(120.f, 0.f), engine::TextHAlignment::Left, engine::TextVAlignment::Top,
            false, out));
}
BENCHMARK(BM_SystemFontWrap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
