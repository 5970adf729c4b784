#include "plugins/combination/jpeg/FastIdct.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace combination::fastidct {
namespace {

// A 32-bit value whose sums and products wrap like the machine's: the coefficients of a damaged picture
// give wrong samples, never an overflow.
struct Element {
    std::uint32_t Bits = 0;

    static Element Of(std::int32_t value) { return {static_cast<std::uint32_t>(value)}; }
    std::int32_t Value() const { return static_cast<std::int32_t>(Bits); }
    friend Element operator+(Element a, Element b) { return {a.Bits + b.Bits}; }
    friend Element operator-(Element a, Element b) { return {a.Bits - b.Bits}; }
    friend Element operator-(Element a) { return {0u - a.Bits}; }
    friend Element operator|(Element a, Element b) { return {a.Bits | b.Bits}; }
};

constexpr std::uint32_t Fix1_082392200 = 277; // the constants in 8-bit fixed point
constexpr std::uint32_t Fix1_414213562 = 362;
constexpr std::uint32_t Fix1_847759065 = 473;
constexpr std::uint32_t Fix2_613125930 = 669;

// value x constant / 256, rounded down.
Element Multiply(Element value, std::uint32_t constant)
{
    return Element::Of(Element{value.Bits * constant}.Value() >> 8);
}

Element MultiplyNegative(Element value, std::uint32_t constant)
{
    return Multiply(-value, constant);
}

Element Dequantize(std::int16_t coefficient, std::int32_t quantization)
{
    return Element::Of(coefficient * quantization);
}

std::uint8_t Sample(Element value)
{
    return static_cast<std::uint8_t>(std::clamp((value.Value() >> 5) + 128, 0, 255));
}

// The 14-bit factors: 16384 x s(row) x s(column) with s(0) = 1 and s(k) = cos(k pi / 16) x sqrt(2).
std::array<std::int32_t, 64> MakeFactors()
{
    std::array<double, 8> scale{};
    for (int k = 0; k < 8; ++k)
        scale[static_cast<std::size_t>(k)] = k == 0 ? 1.0 : std::cos(k * std::numbers::pi / 16) * std::numbers::sqrt2;
    std::array<std::int32_t, 64> factors{};
    for (std::size_t i = 0; i < 64; ++i)
        factors[i] = static_cast<std::int32_t>(std::lround(16384.0 * scale[i / 8] * scale[i % 8]));
    return factors;
}

// One pass of the 1-D transform over eight values at the given distance; the results go to out at the
// same distance.
template <typename Out, typename Store>
void Transform(const Element (&in)[8], Out* out, int step, Store store)
{
    // Even part.
    Element tmp10 = in[0] + in[4];
    Element tmp11 = in[0] - in[4];
    Element tmp13 = in[2] + in[6];
    Element tmp12 = Multiply(in[2] - in[6], Fix1_414213562) - tmp13;
    const Element tmp0 = tmp10 + tmp13;
    const Element tmp3 = tmp10 - tmp13;
    const Element tmp1 = tmp11 + tmp12;
    const Element tmp2 = tmp11 - tmp12;

    // Odd part.
    const Element z13 = in[5] + in[3];
    const Element z10 = in[5] - in[3];
    const Element z11 = in[1] + in[7];
    const Element z12 = in[1] - in[7];
    const Element tmp7 = z11 + z13;
    tmp11 = Multiply(z11 - z13, Fix1_414213562);
    const Element z5 = Multiply(z10 + z12, Fix1_847759065);
    tmp10 = Multiply(z12, Fix1_082392200) - z5;
    tmp12 = MultiplyNegative(z10, Fix2_613125930) + z5;
    const Element tmp6 = tmp12 - tmp7;
    const Element tmp5 = tmp11 - tmp6;
    const Element tmp4 = tmp10 + tmp5;

    out[0] = store(tmp0 + tmp7);
    out[7 * step] = store(tmp0 - tmp7);
    out[1 * step] = store(tmp1 + tmp6);
    out[6 * step] = store(tmp1 - tmp6);
    out[2 * step] = store(tmp2 + tmp5);
    out[5 * step] = store(tmp2 - tmp5);
    out[4 * step] = store(tmp3 + tmp4);
    out[3 * step] = store(tmp3 - tmp4);
}

} // namespace

std::array<std::int32_t, 64> ScaleQuantization(const std::array<std::uint16_t, 64>& quantization)
{
    static const std::array<std::int32_t, 64> factors = MakeFactors();
    std::array<std::int32_t, 64> scaled{};
    for (std::size_t i = 0; i < 64; ++i)
        scaled[i] = (quantization[i] * factors[i] + 2048) >> 12;
    return scaled;
}

void InverseDct(const std::int16_t* coefficients, const std::int32_t* scaledQuantization, std::uint8_t* samples,
                int stride)
{
    Element workspace[64];
    const auto keep = [](Element value) { return value; };
    // Columns; a column without AC terms takes its DC value throughout.
    for (int column = 0; column < 8; ++column) {
        const std::int16_t* c = coefficients + column;
        const std::int32_t* q = scaledQuantization + column;
        Element* out = workspace + column;
        if ((c[8] | c[16] | c[24] | c[32] | c[40] | c[48] | c[56]) == 0) {
            const Element dc = Dequantize(c[0], q[0]);
            for (int row = 0; row < 8; ++row)
                out[row * 8] = dc;
            continue;
        }
        Element in[8];
        for (int k = 0; k < 8; ++k)
            in[k] = Dequantize(c[k * 8], q[k * 8]);
        Transform(in, out, 8, keep);
    }
    // Rows; a row without AC terms is one sample throughout.
    for (int row = 0; row < 8; ++row) {
        const Element* w = workspace + row * 8;
        std::uint8_t* out = samples + row * stride;
        if ((w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]).Bits == 0) {
            std::fill(out, out + 8, Sample(w[0]));
            continue;
        }
        Element in[8];
        std::copy(w, w + 8, in);
        Transform(in, out, 1, Sample);
    }
}

} // namespace combination::fastidct
