#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Why an ad was not loaded, or not shown.
struct AdError {
    std::string Message;
};

/// What one impression earned.
struct AdValue {
    enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

    /// In millionths of the currency's unit.
    std::int64_t Value = 0;
    std::string CurrencyCode;
    PrecisionType Precision = PrecisionType::Unknown;
};

/// What the player earned by watching an ad to its end.
struct AdReward {
    std::string Type;
    double Amount = 0;
};

}  // namespace platform
