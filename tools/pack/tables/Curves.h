// The named parameters that the long tables are generated from. Each is a constant or a few anchor points "x:y".
// Between two anchors a curve is a straight line on log-log paper, so it follows polynomial growth with few points;
// where an anchor is 0 it is a plain straight line. Beyond its ends it is level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class Curve {
public:
    // Throws unless every cell is "x:y" with rising x from 1 up and y not negative, or the only cell is a number.
    static Curve Parse(const std::vector<std::string>& cells);

    double operator()(double x = 1) const;
    // Rounded to the nearest; these throw for a value outside the type's range.
    int Int(double x = 1) const;
    int64_t Long(double x = 1) const;
    // The same anchors read from y to x; throws unless y rises.
    Curve Inverse() const;
    int LastX() const { return static_cast<int>(anchors_.back().x); }

private:
    struct Anchor {
        double x, y;
    };
    std::vector<Anchor> anchors_;
};

class Curves {
public:
    Curves() = default;
    explicit Curves(const std::filesystem::path& file);

    // Throws for a name that the file lacks.
    const Curve& operator[](const std::string& name) const;

private:
    std::string file_;
    std::map<std::string, Curve> curves_;
};

int64_t RoundToLong(double value);
int RoundToInt(double value);
// Keeps the first two digits, for goals and rewards that a player reads: 1234 becomes 1200.
int RoundFigure(double value);
