#pragma once
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

// The outcome of an operation that may be refused in the ordinary course of play (not enough gold, no
// free cell): a value, or the reason it was not done. Exceptions stay for what should never happen
// (broken content, a failing store). `[[nodiscard]]`: a refusal ignored is a bug.
template <class T, class E> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    static Result refused(E error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const {
        if (!ok()) throw std::logic_error("Result: value of a refused operation");
        return std::get<0>(state_);
    }
    const E& error() const {
        if (ok()) throw std::logic_error("Result: error of a successful operation");
        return std::get<1>(state_);
    }

  private:
    template <std::size_t I, class V>
    Result(std::in_place_index_t<I> i, V&& v) : state_(i, std::forward<V>(v)) {}
    std::variant<T, E> state_;
};

// An operation that gives nothing back but may be refused.
template <class E> class [[nodiscard]] Result<void, E> {
  public:
    Result() = default;
    static Result refused(E error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const E& error() const {
        if (ok()) throw std::logic_error("Result: error of a successful operation");
        return *error_;
    }

  private:
    std::optional<E> error_;
};
