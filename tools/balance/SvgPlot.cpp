/*
 * Collects lines and bands and turns them into one SVG text. The add calls only store copies;
 * svg() first finds the axis maxima over everything stored, rounds the top up to a whole tick,
 * then maps data to pixels through two lambdas. Elements are appended in painting order, so the
 * grid lies beneath the bands and the bands beneath the lines.
 */
#include "tools/balance/SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>

namespace balance {

namespace {

constexpr double kWidth = 900, kHeight = 520;
// The margins leave a plot of 900 - 70 - 200 = 630 by 520 - 40 - 55 = 425; the wide right one
// holds the legend.
constexpr double kLeft = 70, kRight = 200, kTop = 40, kBottom = 55;

// Works character by character on the input, so the & of an inserted entity is not escaped a
// second time.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '"') {
            out += "&quot;";
        } else {
            out += c;
        }
    }
    return out;
}

std::string num(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// A step of 1, 2 or 5 times a power of ten giving about five ticks.
double tickStep(double range)
{
    // Written as a negation so that NaN also returns here, before log10 sees it.
    if (!(range > 0)) return 1;
    const double rough = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // A range of 120 gives rough 24 and power 10: 10 and 20 fall short, so the step is 50.
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= rough) return m * power;
    }
    return 10 * power;
}

std::string tickLabel(double v)
{
    char text[32];
    // Ticks come from repeated addition, so a 3 may arrive as 2.9999999999; it still prints as
    // "3".
    if (std::fabs(v - std::round(v)) < 1e-9) {
        std::snprintf(text, sizeof text, "%.0f", v);
    } else {
        std::snprintf(text, sizeof text, "%g", v);
    }
    return text;
}

}  // namespace

SvgPlot::SvgPlot(std::string title, std::string xLabel, std::string yLabel)
    : m_title(std::move(title)),
      m_xLabel(std::move(xLabel)),
      m_yLabel(std::move(yLabel))
{
}

// x and y may differ in length: svg() stops at the shorter.
void SvgPlot::addLine(const std::string& name, const std::string& color, bool dashed, const std::vector<double>& x,
                      const std::vector<double>& y)
{
    m_lines.push_back({name, color, dashed, x, y});
}

// low and high need at least as many values as x, because svg() indexes them by x alone.
void SvgPlot::addBand(const std::string& color, const std::vector<double>& x, const std::vector<double>& low,
                      const std::vector<double>& high)
{
    m_bands.push_back({color, x, low, high});
}

std::string SvgPlot::color(size_t index)
{
    static const char* const kColors[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                          "#9467bd", "#8c564b", "#e377c2", "#17becf"};
    // Wraps after eight colours: index 8 gets the colour of index 0.
    return kColors[index % (sizeof kColors / sizeof kColors[0])];
}

std::string SvgPlot::svg() const
{
    // Starting at 1 keeps px from dividing by zero when there is no data; for py the minimum top
    // has to be above 0.
    double xMax = 1, yMax = m_minimumTop;
    auto widen = [&](const std::vector<double>& xs, const std::vector<double>& ys) {
        for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
            if (std::isfinite(xs[i])) xMax = std::max(xMax, xs[i]);
            if (std::isfinite(ys[i])) yMax = std::max(yMax, ys[i]);
        }
    };
    for (const Line& l : m_lines) widen(l.x, l.y);
    // Only the upper edge is measured, which relies on low never lying above high.
    for (const Band& b : m_bands) widen(b.x, b.high);
    const double yStep = tickStep(yMax);
    // A maximum of 37 with step 10 becomes 40. Taking off 1e-9 keeps a quotient like 4.0000000001
    // from adding a whole extra tick.
    yMax = std::ceil(yMax / yStep - 1e-9) * yStep;
    // The x axis is not rounded up: it ends at the largest x, which need not fall on a tick.
    const double xStep = tickStep(xMax);

    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto px = [&](double x) { return kLeft + x / xMax * plotW; };
    // SVG's y grows downward, so the value is subtracted from the bottom edge: 0 maps to 465 and
    // yMax to 40.
    auto py = [&](double y) { return kTop + plotH - y / yMax * plotH; };

    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kWidth) + "\" height=\"" + num(kHeight) +
                    "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    s += "<text x=\"" + num(kLeft + plotW / 2) + "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\">" +
         escaped(m_title) + "</text>\n";
    // Grid and ticks.
    for (double y = 0; y <= yMax + yStep / 2; y += yStep) {
        // Half a step of slack in the loop's limit keeps the top tick when the summed y has
        // drifted just past yMax.
        s += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(py(y)) + "\" x2=\"" + num(kLeft + plotW) + "\" y2=\"" +
             num(py(y)) + "\" stroke=\"#ddd\"/>\n";
        s += "<text x=\"" + num(kLeft - 6) + "\" y=\"" + num(py(y) + 4) + "\" text-anchor=\"end\">" + tickLabel(y) +
             "</text>\n";
    }
    for (double x = 0; x <= xMax + 1e-9; x += xStep) {
        s += "<line x1=\"" + num(px(x)) + "\" y1=\"" + num(kTop) + "\" x2=\"" + num(px(x)) + "\" y2=\"" +
             num(kTop + plotH) + "\" stroke=\"#eee\"/>\n";
        s += "<text x=\"" + num(px(x)) + "\" y=\"" + num(kTop + plotH + 18) + "\" text-anchor=\"middle\">" +
             tickLabel(x) + "</text>\n";
    }
    s += "<rect x=\"" + num(kLeft) + "\" y=\"" + num(kTop) + "\" width=\"" + num(plotW) + "\" height=\"" + num(plotH) +
         "\" fill=\"none\" stroke=\"#333\"/>\n";
    s += "<text x=\"" + num(kLeft + plotW / 2) + "\" y=\"" + num(kHeight - 12) + "\" text-anchor=\"middle\">" +
         escaped(m_xLabel) + "</text>\n";
    s += "<text transform=\"translate(18," + num(kTop + plotH / 2) + ") rotate(-90)\" text-anchor=\"middle\">" +
         escaped(m_yLabel) + "</text>\n";

    for (const Band& b : m_bands) {
        // The outline runs along the upper curve from left to right and back along the lower one,
        // so it encloses the area between them.
        std::string points;
        for (size_t i = 0; i < b.x.size(); ++i) {
            if (std::isfinite(b.high[i])) points += num(px(b.x[i])) + "," + num(py(b.high[i])) + " ";
        }
        // The test comes before the decrement, so the body sees size - 1 down to 0, and an empty
        // band is skipped.
        for (size_t i = b.x.size(); i-- > 0;) {
            if (std::isfinite(b.low[i])) points += num(px(b.x[i])) + "," + num(py(b.low[i])) + " ";
        }
        s += "<polygon points=\"" + points + "\" fill=\"" + b.color + "\" fill-opacity=\"0.15\" stroke=\"none\"/>\n";
    }
    for (const Line& l : m_lines) {
        std::string points;
        // Writes the points gathered so far as a polyline of their own. With five points and NaN
        // in the third, the line becomes two pieces, 1-2 and 4-5; a gap at the start or next to
        // another finds nothing to write.
        auto flush = [&]() {
            if (points.empty()) return;
            s += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + l.color + "\" stroke-width=\"2\"" +
                 (l.dashed ? " stroke-dasharray=\"7,4\"" : "") + "/>\n";
            points.clear();
        };
        for (size_t i = 0; i < l.x.size() && i < l.y.size(); ++i) {
            if (!std::isfinite(l.y[i])) {
                flush();
                continue;
            }
            points += num(px(l.x[i])) + "," + num(py(l.y[i])) + " ";
        }
        flush();
    }
    // The legend, right of the plot.
    double ly = kTop + 10;
    // One row of 20 units per line, in the order they were added; bands carry no name and get no
    // row.
    for (const Line& l : m_lines) {
        const double lx = kLeft + plotW + 16;
        s += "<line x1=\"" + num(lx) + "\" y1=\"" + num(ly) + "\" x2=\"" + num(lx + 28) + "\" y2=\"" + num(ly) +
             "\" stroke=\"" + l.color + "\" stroke-width=\"2\"" + (l.dashed ? " stroke-dasharray=\"7,4\"" : "") +
             "/>\n";
        s += "<text x=\"" + num(lx + 34) + "\" y=\"" + num(ly + 4) + "\">" + escaped(l.name) + "</text>\n";
        ly += 20;
    }
    return s + "</svg>\n";
}

bool SvgPlot::write(const std::string& path) const
{
    std::ofstream out(path);
    out << svg();
    // Closing flushes the buffer, so a failed write shows in the stream's state before it is read;
    // a file that could not be opened gives false the same way.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace balance
