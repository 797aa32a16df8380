#pragma once

// While alive, makes the nth allocation by operator new on this thread (1 being the next one)
// throw std::bad_alloc. With none alive, allocation behaves as usual.
class FailingAllocation {
public:
    explicit FailingAllocation(long nth);
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation();

    // Blocks that operator new handed out on this thread, less those freed on it.
    static long outstanding();
};
