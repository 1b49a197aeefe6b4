-> k
=== k ===
In k.
* A
  Chose.
