/*
 * Flattens the parsed options and the two resolved directories into an ordered list of dotted-path
 * fields, each tagged as text, number, flag or table. A small collector appends in call order and
 * gives up its vector at the end, so a table's own entry comes ahead of the entries inside it.
 */
#include "host/PlayerArgsTable.h"

namespace host {

namespace {

class FieldList {
public:
    void text(const std::string& path, const std::string& value) { m_fields.push_back({path, GAME_ARG_TEXT, value, 0.0}); }
    void number(const std::string& path, double value) { m_fields.push_back({path, GAME_ARG_NUMBER, "", value}); }
    // A flag travels in the number slot as 1.0 or 0.0.
    void flag(const std::string& path, bool value) { m_fields.push_back({path, GAME_ARG_FLAG, "", value ? 1.0 : 0.0}); }
    void table(const std::string& path) { m_fields.push_back({path, GAME_ARG_TABLE, "", 0.0}); }
    // Only when given.
    void textIfAny(const std::string& path, const std::string& value)
    {
        if (!value.empty()) text(path, value);
    }
    // Moves the vector out, so the collector is spent after this call.
    std::vector<PlayerArgField> take() { return std::move(m_fields); }

private:
    std::vector<PlayerArgField> m_fields;
};

}  // namespace

std::vector<PlayerArgField> PlayerArgsTable::fields(const PlayerOptions& options, const std::string& projectDir,
                                                    const std::string& dataDir)
{
    FieldList f;
    f.text("project", projectDir);
    f.flag("headless", options.headless);
    f.flag("no_draw", options.noDraw);
    f.number("frames", static_cast<double>(options.frames));
    f.number("fixed_dt", options.fixedDt);
    // hasSeed decides, not the value, so a given seed of 0 still gets its field.
    if (options.hasSeed) f.number("seed", static_cast<double>(options.seed));
    f.number("frame_width", options.frameWidth);
    f.number("frame_height", options.frameHeight);
    f.text("data_dir", dataDir);
    f.textIfAny("input", options.inputFile);
    f.textIfAny("device", options.device);
    f.textIfAny("record", options.recordFile);
    f.textIfAny("replay", options.replayFile);
    f.flag("stats", options.stats);
    f.table("screenshots");
    for (size_t i = 0; i < options.screenshots.size(); ++i) {
        // Entries count from 1, as PLAYER_ARGS[1..n] does: i = 0 gives screenshots.1.frame and
        // screenshots.1.path.
        const std::string entry = "screenshots." + std::to_string(i + 1);
        f.number(entry + ".frame", static_cast<double>(options.screenshots[i].frame));
        f.text(entry + ".path", options.screenshots[i].path);
    }
    return f.take();
}

}  // namespace host
