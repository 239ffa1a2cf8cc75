/*
 * Parses the texts of SVG attributes into numbers, colours, matrices and paths. A Scanner walks
 * over the text and keeps its place, so toPath and addArc read from the same one in turn, and the
 * order of their reads is the grammar. What does not fit goes to refuse, which throws, so a caller
 * gets a whole value or none. Blanks and commas count alike and may be missing where the next
 * character cannot belong to the number before it.
 */
#include "platform/classic/art/SvgValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/runtime/Text.h"

namespace platform::classic::svg {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiansPerDegree = kPi / 180;
constexpr double kMaxNumber = 1e6;
constexpr std::size_t kMaxQuotedBytes = 24;

[[noreturn]] void refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument("'" + std::string(text.substr(0, kMaxQuotedBytes)) + "' is not " +
                                std::string(expected));
}

/// Takes numbers and letters off the front of a text, with the blanks and commas between them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    // Drops the separators for good, so number and letter can use _rest directly once they have
    // called this. The min turns a text of nothing but blanks into an empty one.
    std::string_view rest() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\t\r\n"), _rest.size()));
        return _rest;
    }

    bool isAtNumber() { return rest().substr(0, 1).find_first_of("0123456789.+-") == 0; }

    // Takes any single character, which lets the flags of an arc run together: in 0110, two calls
    // give 0 and 1, and number then reads 10.
    char letter() {
        if (rest().empty()) refuse(_rest, "complete");
        const char letter = _rest.front();
        _rest.remove_prefix(1);
        return letter;
    }

    double number() {
        if (rest().starts_with('+')) _rest.remove_prefix(1);
        double number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        // Written as a negated test so that nan, which from_chars accepts, fails as well.
        if (error != std::errc() || !(std::abs(number) <= kMaxNumber)) refuse(_rest, "a number");
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

    // Braces are evaluated from left to right, so x is read before y.
    Point point(Point origin) { return {origin.x + number(), origin.y + number()}; }

private:
    std::string_view _rest;
};

Matrix toMatrix(std::string_view name, const std::vector<double>& values) {
    const std::size_t count = values.size();
    const auto value = [&](std::size_t index, double missing = 0) {
        return index < count ? values[index] : missing;
    };
    const double angle = value(0) * kRadiansPerDegree;
    if (name == "matrix" && count == 6) return {value(0), value(1), value(2), value(3), value(4), value(5)};
    if (name == "translate" && count > 0) return Matrix::translation(value(0), value(1));
    if (name == "scale" && count > 0) return Matrix::scaling(value(0), value(1, value(0)));
    if (name == "skewX" && count == 1) return {.c = std::tan(angle)};
    if (name == "skewY" && count == 1) return {.b = std::tan(angle)};
    if (name != "rotate" || count == 0) refuse(name, "a transform");
    // Moves the centre to the origin, turns, and moves back; a centre that is not given is 0,0.
    // With 90 10 10, the point 20,10 goes to 10,0, then to 0,10, then to 10,20.
    return Matrix::translation(-value(1), -value(2))
        .then(Matrix::rotation(angle))
        .then(Matrix::translation(value(1), value(2)));
}

// Worked out where the ellipse is a unit circle, and drawn as curves of at most a quarter turn.
void addArc(Path& path, Scanner& scanner, Point origin) {
    const Point radii = scanner.point({});
    const Matrix tilt = Matrix::rotation(scanner.number() * kRadiansPerDegree);
    const bool isLarge = scanner.letter() != '0';
    const bool isClockwise = scanner.letter() != '0';
    const Point end = scanner.point(origin);

    const Matrix fromCircle = Matrix::scaling(std::abs(radii.x), std::abs(radii.y)).then(tilt);
    if (!fromCircle.isInvertible()) return path.lineTo(end);
    const Point from = fromCircle.inverted().apply(path.pen());
    const Point to = fromCircle.inverted().apply(end);
    const double halfChord = std::hypot(to.x - from.x, to.y - from.y) / 2;
    // An arc that ends where it starts draws nothing; halfChord is a divisor below.
    if (!std::isnormal(halfChord * halfChord)) return;

    // Radii too short for the chord grow until they just reach: with radii of 4 and ends 10 apart,
    // halfChord is 1.25, and so is the radius.
    const double radius = std::max(halfChord, 1.0);
    // The centre lies at a right angle to the chord's middle. This is its distance from there over
    // the chord's length, because it is multiplied by the chord below. From 1,0 to 0,1, small and
    // clockwise, it is 0.5 and the centre is 0,0.
    const double aside = std::sqrt(radius * radius - halfChord * halfChord) / (2 * halfChord) *
                         (isLarge == isClockwise ? -1 : 1);
    const Point centre{(from.x + to.x) / 2 - aside * (to.y - from.y),
                       (from.y + to.y) / 2 + aside * (to.x - from.x)};
    const double shortWay = 2 * std::asin(halfChord / radius);
    const double sweep = (isLarge ? 2 * kPi - shortWay : shortWay) * (isClockwise ? 1 : -1);
    // The small subtraction keeps rounding from splitting an exact quarter turn in two.
    const int steps = std::max(toInt32(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)), 1);
    const double handle = 4.0 / 3 * std::tan(sweep / steps / 4);

    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    const auto onTangent = [&](int step, double along) {
        const Point turned =
            Matrix::rotation(start + sweep * step / steps).apply(Point{radius, radius * along});
        return fromCircle.apply(Point{centre.x + turned.x, centre.y + turned.y});
    };
    for (int step = 1; step <= steps; ++step) {
        // The last curve ends on the given point itself, so that rounding does not shift what
        // follows.
        path.cubicTo(onTangent(step - 1, handle), onTangent(step, -handle),
                     step == steps ? end : onTangent(step, 0));
    }
}

}  // namespace

double toLength(std::string_view text, double whole) {
    Scanner scanner(text);
    const double number = scanner.number();
    const std::string_view unit = trim(scanner.rest());
    if (!unit.empty() && unit != "px" && unit != "%") refuse(text, "a length");
    return unit == "%" ? number / 100 * whole : number;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (Scanner scanner(text); !scanner.rest().empty();) numbers.push_back(scanner.number());
    return numbers;
}

std::uint32_t toColor(std::string_view text) {
    if (text == "black") return 0;
    if (text == "white") return 0xFFFFFF;
    std::uint32_t color = 0;
    const char* const end = text.data() + text.size();
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, color, 16).ptr != end) {
        refuse(text, "a colour like #rgb or #rrggbb");
    }
    // Spreads the three digits a byte apart, then doubles each: 1AF becomes 010A0F, and times 0x11
    // that is 11AAFF.
    return text.size() == 7 ? color : ((color & 0xF00) << 8 | (color & 0xF0) << 4 | (color & 0xF)) * 0x11;
}

Matrix toTransform(std::string_view text) {
    Matrix transform;
    for (std::string_view rest = Scanner(text).rest(); !rest.empty();) {
        const std::size_t open = rest.find('(');
        const std::size_t close = rest.find(')', open);
        if (close == rest.npos) refuse(rest, "a transform");
        const std::vector<double> values = toNumbers(rest.substr(open + 1, close - open - 1));
        // The transform written last works first: translate(10) scale(2) takes an x of 3 to 6 and
        // then to 16.
        transform = toMatrix(trim(rest.substr(0, open)), values).then(transform);
        rest = Scanner(rest.substr(close + 1)).rest();
    }
    return transform;
}

Path toPath(std::string_view text) {
    Path path;
    char command = 0;
    char previous = 0;
    Point control;  // the last control point, which a smooth curve mirrors
    for (Scanner scanner(text); !scanner.rest().empty();) {
        const std::string_view place = scanner.rest();
        // Numbers without a letter repeat the last command. A z takes no numbers, so repeating it
        // would never move on; a letter is required after it.
        if (!scanner.isAtNumber() || previous == 'z') command = scanner.letter();
        const auto kind = static_cast<char>(command | 0x20);
        if (path.isEmpty() && kind != 'm') refuse(place, "the start of a path");

        const Point pen = path.pen();
        const Point origin = command == kind ? pen : Point{};
        // Mirrors only after a curve of the same family: with the pen at 10,0 and the control
        // point at 8,3, the result is 12,-3.
        const auto mirrored = [&](std::string_view curves) {
            return curves.find(previous) != curves.npos ? Point{2 * pen.x - control.x, 2 * pen.y - control.y}
                                                        : pen;
        };
        switch (kind) {
            case 'm':
                path.moveTo(scanner.point(origin));
                command = command == kind ? 'l' : 'L';
                break;
            case 'l': path.lineTo(scanner.point(origin)); break;
            case 'h': path.lineTo({origin.x + scanner.number(), pen.y}); break;
            case 'v': path.lineTo({pen.x, origin.y + scanner.number()}); break;
            case 'c':
            case 's': {
                // Read before control is overwritten, and in a statement of its own, as C++ does
                // not fix the order in which a call's arguments are evaluated.
                const Point first = kind == 'c' ? scanner.point(origin) : mirrored("cs");
                control = scanner.point(origin);
                path.cubicTo(first, control, scanner.point(origin));
                break;
            }
            case 'q':
            case 't':
                control = kind == 'q' ? scanner.point(origin) : mirrored("qt");
                path.quadraticTo(control, scanner.point(origin));
                break;
            case 'a': addArc(path, scanner, origin); break;
            case 'z': path.close(); break;
            default: refuse(place, "a path command");
        }
        previous = kind;
    }
    return path;
}

}  // namespace platform::classic::svg
