#pragma once

// Inside a routine: `co_await NextFrame{};` resumes in the next frame's routine stage.
struct NextFrame {};
