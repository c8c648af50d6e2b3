#pragma once
// "Today" and "now" come from here, so the season year, receipts and stamps can be tested.

namespace zemo {

class Uhr {
public:
    virtual ~Uhr() = default;
    // Local date and time as a day count since 30.12.1899, the fraction the time of day.
    virtual double jetzt() const = 0;
    double heute() const;  // today's date, time 0
};

class SystemUhr final : public Uhr {
public:
    double jetzt() const override;
};

class FesteUhr final : public Uhr {
public:
    explicit FesteUhr(double zeitpunkt) : zeitpunkt_(zeitpunkt) {}
    double jetzt() const override { return zeitpunkt_; }
    void stellen(double zeitpunkt) { zeitpunkt_ = zeitpunkt; }

private:
    double zeitpunkt_;
};

}  // namespace zemo
