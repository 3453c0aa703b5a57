"""The vector-drawing language, and the sheets and keyframes made from it."""
