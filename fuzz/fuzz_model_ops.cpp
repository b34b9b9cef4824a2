// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any sequence of operations on the resistor, stepping to standard values, turning the resistor round and
// taking likely misreadings among them; after each one the state must be one the rings express.
#include "PartJudgement.h"
#include "StandardSeries.h"
#include "TResistanceModel.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size)
        : FData(data)
        , FSize(size)
    { }
    bool Empty() const { return FAt >= FSize; }
    template <class T> T Take()
    {
        T value{};
        const std::size_t n = std::min(sizeof value, FSize - FAt);
        std::memcpy(&value, FData + FAt, n);
        FAt += n;
        return value;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

// The nearest float to the value of the entries, from its decimal text.
float ValueOfEntries(const TResistanceModel& model)
{
    const int digits = model.GetRingCount() > 4
        ? 100 * model.GetBandIndex(0) + 10 * model.GetBandIndex(1) + model.GetBandIndex(2)
        : 10 * model.GetBandIndex(0) + model.GetBandIndex(1);
    return std::stof(std::to_string(digits) + "e" + std::to_string(model.GetBandIndex(3) - 2));
}

// The verdict follows from the ranks of the two readings.
void CheckVerdict(const PartJudgement& part, const std::optional<RingReading>& other)
{
    const EndVerdict verdict = part.ends.verdict;
    Check((verdict == EndVerdict::OnlyReading) == !other);
    if (!other)
        return;
    Check((verdict == EndVerdict::SameBothWays) == (other->entries == part.thisEnd.entries));
    const bool ranked = verdict == EndVerdict::ThisEndLikelier || verdict == EndVerdict::ProbablyWrongEnd;
    Check(part.ends.decidingFact.has_value() == ranked);
    if (verdict == EndVerdict::ThisEndLikelier)
        Check(part.thisEnd.rank > other->rank);
    if (verdict == EndVerdict::ProbablyWrongEnd)
        Check(part.thisEnd.rank < other->rank);
    if (verdict == EndVerdict::BothStandard || verdict == EndVerdict::NeitherStandard)
        Check(
            part.thisEnd.rank == other->rank && part.thisEnd.rank.isStandard == (verdict == EndVerdict::BothStandard));
}

void CheckInvariants(const TResistanceModel& model)
{
    for (int band = 0; band < TResistanceModel::kBandCount; ++band) {
        const int entry = model.GetBandIndex(band);
        Check(entry >= 0 && entry < model.FBandSize[static_cast<std::size_t>(band)]);
    }
    Check(model.GetRingCount() >= 4 && model.GetRingCount() <= 6);
    Check(model.GetLanguage() <= 2);
    Check(model.GetValue() == ValueOfEntries(model));
    const float tolerances[] = {0.1F, 0.25F, 0.5F, 1.0F, 2.0F, 5.0F, 10.0F};
    Check(model.GetTolerance() == tolerances[model.GetBandIndex(4)]);
    const int coefficients[] = {15, 25, 50, 100};
    Check(model.GetTempCoeff() == coefficients[model.GetBandIndex(5)]);

    // The standard values beside the held one belong to its series and lie either side of it, and the
    // tolerance range holds it.
    const Hundredths held = HeldHundredths(model);
    const StandardValuePosition position = LocateStandardValue(model);
    const std::int32_t rings = model.GetRingCount();
    if (position.below)
        Check(*position.below < held && IsStandardValue(position.series, *position.below, rings));
    if (position.above)
        Check(*position.above > held && IsStandardValue(position.series, *position.above, rings));
    Check(position.memberOf.has_value() == IsStandardValue(position.series, held, rings));
    const ToleranceRange range = HeldToleranceRange(model);
    Check(range.lowMicroOhms <= held * 10000 && held * 10000 <= range.highMicroOhms);

    // Read from the other end, the rings are a code of that band catalogue or none, and the verdict
    // follows from the two readings.
    const std::optional<RingReading> other = OtherReading(model);
    if (other) {
        Check(other->entries[0] > 0);
        for (int band = 0; band < TResistanceModel::kBandCount; ++band) {
            const int entry = other->entries[static_cast<std::size_t>(band)];
            Check(entry >= 0 && entry < model.FBandSize[static_cast<std::size_t>(band)]);
        }
    }
    CheckVerdict(JudgePart(model), other);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TResistanceModel model;
    int notifications = 0;
    model.OnChange = [&] { ++notifications; };
    Reader input(data, size);
    while (!input.Empty()) {
        switch (input.Take<std::uint8_t>() % 11) {
        case 0:
            model.SetValue(input.Take<float>());
            break;
        case 1:
            model.SetTolerance(input.Take<float>());
            break;
        case 2:
            model.SetTempCoeff(input.Take<std::int32_t>());
            break;
        case 3:
            model.SetRingCount(input.Take<std::int8_t>());
            break;
        case 4: {
            const auto band = input.Take<std::int8_t>();
            model.SetBandIndex(band, input.Take<std::int8_t>());
            break;
        }
        case 5: {
            const auto band = input.Take<std::int8_t>();
            model.SelectBandColor(band, input.Take<std::uint32_t>());
            break;
        }
        case 6:
            model.SetLanguage(input.Take<std::uint8_t>());
            break;
        case 7: { // Up or Down in the value box: the rings then hold exactly that standard value
            const StandardValuePosition position = LocateStandardValue(model);
            if (const auto next = input.Take<std::uint8_t>() % 2 ? position.above : position.below) {
                model.SetValue(OhmsOf(*next));
                Check(HeldHundredths(model) == *next);
            }
            break;
        }
        case 8: { // Ctrl+R, once or twice
            const TResistanceModel::BandEntries start = model.GetBandIndices();
            const std::optional<TResistanceModel::BandEntries> other = model.EntriesFromOtherEnd();
            model.TurnRound();
            Check(model.GetBandIndices() == other.value_or(start));
            if (other && model.EntriesFromOtherEnd() && input.Take<std::uint8_t>() % 2) {
                model.TurnRound(); // legal both ways: turning back gives the start
                Check(model.GetBandIndices() == start);
            }
            break;
        }
        case 9: { // Ctrl+1 to Ctrl+3: one ring takes the colour it may really be, and the part reads better
            const RingReading before = ThisReading(model);
            const std::vector<Misreading> misreadings = LikelyMisreadings(before);
            const std::size_t index = input.Take<std::uint8_t>() % kMostMisreadings;
            if (index < misreadings.size()) {
                const Misreading& taken = misreadings[index];
                model.SetBandIndex(taken.band, taken.entry);
                Check(model.GetBandIndices() == taken.reading.entries);
                Check(ThisReading(model).rank > before.rank);
            }
            break;
        }
        default: {
            const float held = model.GetValue();
            model.SetValue(held); // the held value is a fixed point
            Check(model.GetValue() == held);
            break;
        }
        }
        CheckInvariants(model);
        for (int band = 0; band < 6; ++band)
            for (int entry = -1; entry < 11; ++entry)
                if (auto name = model.GetColorName(static_cast<std::int8_t>(model.GetLanguage()), entry, band))
                    Check(!name->empty() && entry >= 0);
    }
    Check(notifications >= 0);
    return 0;
}
