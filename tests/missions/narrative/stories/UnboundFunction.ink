// The game binds no functions to its stories, and this one gives no fallback for its own.
EXTERNAL lookUpTheWeather()
Signal found. Is anyone out there?
The sky looks {lookUpTheWeather()} today.
-> END
