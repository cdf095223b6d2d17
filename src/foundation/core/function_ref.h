#pragma once

#include <type_traits>
#include <utility>

namespace tarnwick {

template <typename Signature>
class FunctionRef;

// A borrowed lambda, for parameters that are called before the function returns. It owns nothing,
// so never keep one.
template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
 public:
  // Clang-tidy overlooks the constraint, which leaves copying a FunctionRef to the language.
  template <typename Callable>
  requires(std::is_invocable_r_v<Result, Callable&, Args...> &&
           !std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef>)
      FunctionRef(Callable&& callable)  // NOLINT(bugprone-forwarding-reference-overload)
      : callable_(const_cast<void*>(static_cast<const void*>(&callable))),
        call_([](void* target, Args... args) -> Result {
          return (*static_cast<std::remove_reference_t<Callable>*>(target))(
              std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  void* callable_;
  Result (*call_)(void*, Args...);
};

}  // namespace tarnwick
