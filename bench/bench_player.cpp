// One player tick over 2,000 layers whose three Base tracks all run movement
// commands, against a bare loop that interpolates as many doubles.
#include "engine/clock.h"
#include "engine/player.h"
#include "model/commanddesc.h"
#include "model/commands.h"
#include "model/scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "generator/size.h"

using namespace velkon;

namespace {

constexpr int LayerCount = bench::Sized(2000, 20);
// MoveTo drives two properties, Rotate and FadeTo one each.
constexpr int DoublesPerLayer = 4;
// The machine is shared: several runs each, compared by their median CPU time.
constexpr int Repetitions = bench::Sized(7, 1);
// Long enough that no command ends while the benchmark runs.
const QString LongDuration = QStringLiteral("100000");

void AddCommand(TCommands& track, int command, const QString& p1, const QString& p2, const QString& p3 = {}) {
    track.Add(CommandName(command), std::make_unique<TCommandItem>(command, p1, p2, p3));
}

struct TBenchScene {
    TScene Scene;
    TManualClock Clock;
    TPlayer Player{Scene, Clock};

    TBenchScene() {
        for (int i = 0; i < LayerCount; ++i) {
            auto layer = std::make_unique<TImagesItem>();
            layer->Name = QStringLiteral("L%1").arg(i);
            layer->Left = i % 1024;
            layer->Top = i % 768;
            layer->Width = layer->Height = 64;
            const QString name = layer->Name;
            TImagesItem* l = Scene.Layers.Add(name, std::move(layer));
            AddCommand(l->Base.Track[0], cmdMoveTo, QString::number(1023 - i % 1024), QString::number(767 - i % 768),
                       LongDuration);
            AddCommand(l->Base.Track[1], cmdRotate, QStringLiteral("360"), LongDuration);
            AddCommand(l->Base.Track[2], cmdFadeTo, QStringLiteral("0"), LongDuration);
            for (TCommands& t : l->Base.Track)
                Player.StartTrack(*l, t);
        }
    }
};

void BM_PlayerTick(benchmark::State& state) {
    TBenchScene b;
    int32_t now = 0;
    for (auto _ : state) {
        b.Clock.Set(++now);
        benchmark::DoNotOptimize(b.Player.Tick());
    }
    benchmark::DoNotOptimize(b.Scene.Layers.At(0)->Left);
}
BENCHMARK(BM_PlayerTick)->Repetitions(Repetitions);

// The same interpolation with nothing around it: start, target, start time and
// duration per value, the value written back.
struct TBareValue {
    double Start, Target;
    int32_t StartTime, Duration;
};

void BM_BareInterpolation(benchmark::State& state) {
    const int n = LayerCount * DoublesPerLayer;
    std::vector<TBareValue> values(n);
    std::vector<double> out(n);
    for (int i = 0; i < n; ++i)
        values[i] = {double(i % 1024), double(1023 - i % 1024), 0, 100000000};
    int32_t now = 0;
    for (auto _ : state) {
        ++now;
        for (int i = 0; i < n; ++i) {
            const TBareValue& v = values[i];
            const double g = double(now - v.StartTime) / v.Duration;
            out[i] = v.Start + (v.Target - v.Start) * g;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareInterpolation)->Repetitions(Repetitions);

class TCapture : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> CpuNs;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) // in the run's time unit (ns by default)
                CpuNs[r.run_name.function_name].push_back(r.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }
    double Median(const std::string& name) {
        std::vector<double> v = CpuNs[name];
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    double Min(const std::string& name) {
        const std::vector<double>& v = CpuNs[name];
        return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    const double ours = capture.Median("BM_PlayerTick");
    const double reference = capture.Median("BM_BareInterpolation");
    if (ours > 0 && reference > 0) {
        std::printf("(CPU time, fastest of %d runs: %.1fus vs %.1fus = %.2fx)\n", Repetitions,
                    capture.Min("BM_PlayerTick") / 1000, capture.Min("BM_BareInterpolation") / 1000,
                    capture.Min("BM_PlayerTick") / capture.Min("BM_BareInterpolation"));
        std::printf("player_tick: %.1fus vs %.1fus = %.2fx\n", ours / 1000, reference / 1000, ours / reference);
    }
    benchmark::Shutdown();
    return 0;
}
