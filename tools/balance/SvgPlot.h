// A line chart as an SVG file: lines (a missing point, NaN, breaks a
// line), shaded bands between two curves, axes with round ticks, a title
// and a legend. Enough for the balancing plots, with no plotting program
// needed.
#pragma once

#include <string>
#include <vector>

namespace balance {

class SvgPlot {
public:
    SvgPlot(std::string title, std::string xLabel, std::string yLabel);

    // dashed: drawn in dashes (the second mode).
    void addLine(const std::string& name, const std::string& color, bool dashed, const std::vector<double>& x,
                 const std::vector<double>& y);
    void addBand(const std::string& color, const std::vector<double>& x, const std::vector<double>& low,
                 const std::vector<double>& high);
    // The y axis starts at 0 and reaches at least this.
    void setMinimumTop(double top) { m_minimumTop = top; }

    std::string svg() const;
    bool write(const std::string& path) const;

    // A colour per variant, in order.
    static std::string color(size_t index);

private:
    struct Line {
        std::string name, color;
        bool dashed;
        std::vector<double> x, y;
    };
    struct Band {
        std::string color;
        std::vector<double> x, low, high;
    };
    std::string m_title, m_xLabel, m_yLabel;
    std::vector<Line> m_lines;
    std::vector<Band> m_bands;
    double m_minimumTop = 1.0;
};

}  // namespace balance
