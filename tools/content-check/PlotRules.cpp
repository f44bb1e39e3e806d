#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"

namespace {

// The line that an option leads to; one past the last means the end.
size_t NextLine(const DataPlot& plot, size_t line, const DataPlotOption& option) {
    if (option.Type == DataPlotOptionType::End) return plot.Items.size();
    if (option.Type == DataPlotOptionType::Skip) return line + 1;
    return std::ranges::find(plot.Items, option.Value, &DataPlotItem::ID) - plot.Items.begin();
}

void CheckOnePlot(const Report& at, const DataPlot& plot) {
    if (!at.Require(!plot.Items.empty(), "has no lines")) return;
    // Grows backwards from the end, until it holds every line from which the player can get there.
    std::set<size_t> ending{plot.Items.size()};
    for (size_t before = 0; before != ending.size();) {
        before = ending.size();
        for (size_t line = 0; line < plot.Items.size(); ++line) {
            for (const DataPlotOption& option : plot.Items[line].Options) {
                if (ending.contains(NextLine(plot, line, option))) ending.insert(line);
            }
        }
    }
    for (size_t line = 0; line < plot.Items.size(); ++line) {
        const Report place = at.At("line", std::to_string(line + 1));
        place.Require(ending.contains(line), "has no option that leads to an end");
        for (const DataPlotOption& option : plot.Items[line].Options) {
            place.Require(!option.Name.empty(), "has an option without a Name");
            if (option.Type == DataPlotOptionType::Go) place.Names("line", plot.Items, option.Value);
        }
    }
}

}  // namespace

void CheckPlots(const Report& report) {
    report.Each("plot", DataSystem::DictPlot(), CheckOnePlot);
    report.Names("plot", DataSystem::DictPlot(), GlobalSystem::Plot().UIFormEntityEgg);
}
