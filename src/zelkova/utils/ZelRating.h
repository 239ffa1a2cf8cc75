#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace zelkova {

/// The average of the latest few numbers. Slots not yet written count with the initial value.
class ZelRating {
public:
    explicit ZelRating(std::size_t size, double initial = 0)
        : _data(std::max<std::size_t>(size, 1), initial) {}

    void add(double value) {
        _data[_ind] = value;
        _ind = (_ind + 1) % _data.size();
    }
    double average() const {
        return std::accumulate(_data.begin(), _data.end(), 0.0) / static_cast<double>(length());
    }
    std::size_t length() const { return _data.size(); }

private:
    std::vector<double> _data;
    std::size_t _ind = 0;
};

}  // namespace zelkova
